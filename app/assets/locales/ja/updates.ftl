### The strip that offers a newer KataGo build, a new model or a newer Moriv.AI.

# @source 29140d89764b
# @by machine
wizard-update-engine = KataGo { $version } ビルド { $build }（{ $backend }）
# @source 9e246652e501
# @by machine
wizard-update-model = モデル { $id }
# @source 4cc190815210
# @by machine
wizard-update-available = アップデートがあります: { $items }。
# @source 40f3cd06be4c
# @by machine
wizard-update-faster-engine = お使いの { $device } 向けに、より高速なエンジンがあります: { $backend }、{ $size }。
# @source 7bf8c2563a69
# @by machine
wizard-install-ellipsis = インストール…
# @source a31dd45b4d2b
# @by machine
wizard-ignore-build = このビルドを無視

# @source 96b3c45904e6
# @by machine
wizard-app-update-available = Moriv.AI { $version } を利用できます（このバージョンは { $running }）。
# @source 5249130151fc
# @by machine
wizard-update-and-restart = アップデートして再起動
# @source 62ad1eed984b
# @by machine
wizard-app-update-downloading = { $known ->
    [yes] Moriv.AI { $version } をダウンロード中… { $percent }%
   *[no] Moriv.AI { $version } をダウンロード中…
}
# @source f7c4b3a3a388
# @by machine
wizard-app-update-staged = Moriv.AI { $version } の準備ができました。Moriv.AI を閉じるとインストールされます。
# @source 771a73777369
# @by machine
wizard-restart-now = 今すぐ再起動
# @source fdc395b97821
# @by machine
wizard-app-update-failed = Moriv.AI { $version } へのアップデートに失敗しました: { $message }
# @source 41861b986ffe
# @by machine
wizard-download-button = ダウンロード
# @source 48901634fc5c
# @by machine
wizard-ignore-version = このバージョンを無視
# @source ab29db439f6f
# @by machine
wizard-dismiss = 閉じる
# @source 09ccb007a3a2
# @by machine
updates-open-failed = { $address } をブラウザーで開けませんでした: { $error }
