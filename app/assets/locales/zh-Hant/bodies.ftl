# @source 98c7314906a2
# @by machine
board-comment-title-hint = 為這個局面取個名稱
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = 評論標題
# @source 03bb9d789206
# @by machine
board-comment-note-hint = 你對這一手的註解
# @source 14e6e182ebc8
# @by machine
board-comment-cut = { $cut ->
       *[other] 註解最多容納 { $limit } 位元組的文字：有 { $cut } 個字元放不下，已被略去。
    }
# @source 7927fa3db036
# @by machine
board-comment-partial = { $hidden ->
       *[other] 這條註解超出了文字框的容量：只顯示前 { $limit } 位元組，且無法修改。其餘 { $hidden } 個字元原樣保留在棋譜中。
    }
# @source 27776c527b03
# @by machine
board-comment-note-name = 評論
# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts = { $mac ->
    [yes] 按 Esc 離開文字方塊——文字方塊取得焦點時，字母鍵與方向鍵由它使用；⌘ 加字母的快速鍵仍然有效
   *[no] 按 Esc 離開文字方塊——文字方塊取得焦點時，字母鍵與方向鍵由它使用；Ctrl 加字母的快速鍵仍然有效
}
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 來自覆盤：
# @source 1b4226fc1359
# @by machine
board-players-captures = 提 { $count } 子
# @source f543030a275d
# @by machine
board-players-captures-tooltip = 截至棋盤上的局面，這一方已提取的棋子數
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time }（{ $periods }）
# @source 2e15727dcdd2
# @by machine
board-players-clock-tooltip = 依棋譜的記錄，這一方最近一手之後鐘上剩餘的時間。括號中的數字是剩餘的讀秒次數，或加拿大讀秒本階段剩餘的手數。
# @source e132de21e66f
# @by machine
board-players-to-play = 輪到落子
# @source d3d00eb9b46c
# @by machine
files-layouts-title = 版面
# @source 4e0fca992037
# @by machine
files-layouts-intro = 儲存面板的排列及其顯示選項，或以 JSON 檔案交換版面。
# @source c22ad65615fe
# @by machine
files-layouts-name = 名稱
# @source eac7c24619de
# @by machine
files-layouts-replace = 取代已儲存的版面
# @source 464982f5d0d3
# @by machine
files-layouts-save = 儲存目前的版面
# @source fab85fef3683
# @by machine
files-layouts-import = 匯入版面…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = 匯出目前的版面…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = 還沒有已儲存的版面。
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = 使用版面
# @source 16e85d70be78
# @by machine
files-layouts-export = 匯出…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = 刪除
# @source d233f8719429
# @by machine
files-layouts-deleted = 已刪除版面「{ $name }」
# @source 71903c7cf272
# @by machine
files-layouts-undo = 復原
