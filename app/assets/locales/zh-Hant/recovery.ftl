# @source 6341d59f5e76
# @by machine
files-recovery-title = 還原未儲存的對局？
# @source b21cb9f9f1c1
# @by machine
files-recovery-prompt = Moriv.AI 關閉時未儲存 { $name }。{ $ago }前的一份副本保留了未儲存的編輯和分析。
# @source 4338b303e87c
# @by machine
files-recovery-restore = 還原
# @source 93725e7fc84f
# @by machine
files-recovery-discard = 捨棄
# @source caea87fc4a0b
# @by machine
files-recovery-failed = 無法還原未儲存的對局：{ $error }
# @source 1011e94413c5
# @by machine
files-recovery-not-written = 無法寫入這盤棋的復原副本（{ $error }）；如果程式現在停止，未儲存的變更將會遺失。請儲存棋譜以保留它們。
# @source 12a39b623eda
# @by machine
files-replace-title = 取代這個對局？
# @source cc96944f9a6d
# @by machine
files-replace-replace = 取代
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = 取消
# @source 775844b2be8c
# @by machine
files-replace-recovery-prompt = 還原會把它取代為還原的對局。
# @source bbf7eb9bf111
# @by machine
files-replace-recovery-canceled = 已取消還原；對局沒有改變
