# @source 6341d59f5e76
# @by machine
files-recovery-title = 恢复未保存的对局？
# @source b21cb9f9f1c1
# @by machine
files-recovery-prompt = Moriv.AI 关闭时未保存 { $name }。{ $ago }前的一份副本保留了未保存的编辑和分析。
# @source 4338b303e87c
# @by machine
files-recovery-restore = 恢复
# @source 93725e7fc84f
# @by machine
files-recovery-discard = 丢弃
# @source caea87fc4a0b
# @by machine
files-recovery-failed = 无法恢复未保存的对局：{ $error }
# @source 1011e94413c5
# @by machine
files-recovery-not-written = 无法写入这盘棋的恢复副本（{ $error }）；如果程序现在停止，未保存的更改将会丢失。请保存棋谱以保留它们。
# @source 12a39b623eda
# @by machine
files-replace-title = 替换这个对局？
# @source cc96944f9a6d
# @by machine
files-replace-replace = 替换
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = 取消
# @source 775844b2be8c
# @by machine
files-replace-recovery-prompt = 恢复会把它替换为恢复的对局。
# @source bbf7eb9bf111
# @by machine
files-replace-recovery-canceled = 已取消恢复；对局没有改变
