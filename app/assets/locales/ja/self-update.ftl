### Moriv.AI の更新のダウンロード、準備、インストール。

# @source 73594a021b28
# @by machine
updates-no-server = このビルドにはダウンロードサーバーがないため、更新を確認できません。
# @source 9e2546d28bd5
# @by machine
errors-stage-no-place = このインストールには更新を準備する場所がありません
# @source b231a3516754
# @by machine
errors-stage-io = { $doing ->
    [copying] リリースを配置できませんでした: { $detail }
    [opening-download] ダウンロードしたファイルを開けませんでした: { $detail }
    [reading-archive] 更新アーカイブを読み込めませんでした: { $detail }
    [reading-entry] 更新アーカイブ内のファイルを読み込めませんでした: { $detail }
    [unpacking] 更新を展開できませんでした: { $detail }
    [keeping-files] インストールフォルダー内のあなたのファイルを保持できませんでした: { $detail }
    [executable] プログラムファイルを実行可能にできませんでした: { $detail }
    [staging-folder] 準備用フォルダーを作成できませんでした: { $detail }
    [downloads-folder] ダウンロードフォルダーを作成できませんでした: { $detail }
   *[unpacked-folder] 展開した更新を読み込めませんでした: { $detail }
}
# @source d82eed7c8039
# @by machine
errors-stage-no-binary = 更新に Moriv.AI のプログラムが含まれていません
# @source 9a537e882b90
# @by machine
errors-stage-ditto-not-started = macOS が更新の展開を開始できませんでした: { $detail }
# @source 3dce74bfffdc
# @by machine
errors-stage-ditto-failed = macOS が更新を展開できませんでした
# @source 4022f97209a1
# @by machine
errors-stage-no-application = 更新にアプリケーションが含まれていません
# @source 8f23bbf636d7
# @by machine
errors-stage-task-failed = 更新を準備できませんでした: { $detail }
# @source d14efb21e350
# @by machine
errors-download-address = アドレス { $address } は https でもこのコンピューター上でもありません
# @source 91edfe69572e
# @by machine
errors-stage-disk-full = 更新を展開できませんでした: ディスクがいっぱいです
# @source a549881ead0f
# @by machine
update-not-installed = { $reason ->
    [in-the-way] Moriv.AI の終了時に更新をインストールできませんでした: { $path } が邪魔になっており、更新が作ったものではないため、そのまま残しました。この Moriv.AI はそのまま残っています。
    [disk-full] Moriv.AI の終了時に更新をインストールできませんでした: ディスクがいっぱいでした。この Moriv.AI はそのまま残っています。
    [not-whole] Moriv.AI の終了時に更新をインストールできませんでした: 新しいコピーが完全ではありませんでした ({ $detail })。この Moriv.AI はそのまま残っています。
    [cannot-run] Moriv.AI の終了時に更新をインストールできませんでした: 更新のプログラムはこのコンピューターでは実行できません ({ $detail })。この Moriv.AI はそのまま残っています。
    [failed] Moriv.AI の終了時に更新をインストールできませんでした: { $detail }。この Moriv.AI はそのまま残っています。
   *[pending] 更新はインストールされませんでした: 配置する前に Moriv.AI が終了しました。この Moriv.AI はそのまま残っています。
}
# @source 2ca40c9a0d3b
# @by machine
errors-update-too-long = { $sized ->
    [yes] 更新がカタログに記載されたサイズより大きかったため、途中で止めて削除しました
   *[no] 更新が Moriv.AI のダウンロードの上限 ({ $limit }) を超えたため、途中で止めて削除しました
}
