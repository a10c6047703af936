# @source 6341d59f5e76
# @by machine
files-recovery-title = 保存されていない対局を復元しますか？
# @source b21cb9f9f1c1
# @by machine
files-recovery-prompt = Moriv.AI は { $name } を保存せずに終了しました。{ $ago }前に作られたコピーに、保存されていない編集と解析が残っています。
# @source 4338b303e87c
# @by machine
files-recovery-restore = 復元
# @source 93725e7fc84f
# @by machine
files-recovery-discard = 破棄
# @source caea87fc4a0b
# @by machine
files-recovery-failed = 保存されていない対局を復元できませんでした: { $error }
# @source 1011e94413c5
# @by machine
files-recovery-not-written = この対局の復元用コピーを書き込めませんでした ({ $error })。今プログラムが止まると、保存していない変更は失われます。変更を残すには対局を保存してください。
# @source 12a39b623eda
# @by machine
files-replace-title = この対局を置き換えますか？
# @source cc96944f9a6d
# @by machine
files-replace-replace = 置き換える
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = キャンセル
# @source 775844b2be8c
# @by machine
files-replace-recovery-prompt = 復元すると、復元した対局に置き換わります。
# @source bbf7eb9bf111
# @by machine
files-replace-recovery-canceled = 復元を取り消しました。対局は変わっていません
