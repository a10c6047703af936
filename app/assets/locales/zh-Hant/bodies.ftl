board-comment-title-hint = 為這個局面取個名稱
board-comment-title-name = 評論標題
board-comment-note-hint = 你對這一手的註解
board-comment-note-name = 評論
board-comment-shortcuts = { $mac ->
    [yes] 按 Esc 離開文字方塊——文字方塊取得焦點時，字母鍵與方向鍵由它使用；⌘ 加字母的快速鍵仍然有效
   *[no] 按 Esc 離開文字方塊——文字方塊取得焦點時，字母鍵與方向鍵由它使用；Ctrl 加字母的快速鍵仍然有效
}
board-comment-from-review = 來自覆盤：
board-players-captures = 提 { $count } 子
board-players-captures-tooltip = 截至棋盤上的局面，這一方已提取的棋子數
board-players-clock-periods = { $time }（{ $periods }）
board-players-clock-tooltip = 依棋譜的記錄，這一方最近一手之後鐘上剩餘的時間。括號中的數字是剩餘的讀秒次數，或加拿大讀秒本階段剩餘的手數。
board-players-to-play = 輪到落子
files-layouts-title = 版面
files-layouts-intro = 儲存面板的排列及其顯示選項，或以 JSON 檔案交換版面。
files-layouts-name = 名稱
files-layouts-replace = 取代已儲存的版面
files-layouts-save = 儲存目前的版面
files-layouts-import = 匯入版面…
files-layouts-export-current = 匯出目前的版面…
files-layouts-none = 還沒有已儲存的版面。
files-layouts-use = 使用版面
files-layouts-export = 匯出…
files-layouts-delete = 刪除
files-layouts-deleted = 已刪除版面「{ $name }」
files-layouts-undo = 復原
