# @source f3471090e42a
# @by machine
errors-download-http = 接続に失敗しました: { $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = ダウンロードが壊れていたため削除しました。もう一度お試しください
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = ダウンロードは取り消されました
# @source a892d714c5aa
# @by machine
errors-download-too-long = ダウンロードが予定より長かったため削除しました。もう一度お試しください
# @source 16d7b1dac438
# @by machine
errors-download-stalled = サーバーからの送信が止まりました。もう一度お試しください
# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = アーカイブを展開できませんでした: { $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = ダウンロードに { $name } という名前のプログラムがありません
# @source f1b40b86abf8
# @by machine
errors-install-http = 接続に失敗しました: { $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = 名前 { $name } はインストールに安全ではありません
# @source 3b2f6c7aff03
# @by machine
errors-install-too-large = 応答が大きすぎます
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = カタログの署名が正しくありません: { $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = カタログの署名が一致しません
# @source ba634e0d0502
# @by machine
errors-manifest-json = カタログを読めませんでした: { $message }
# @source f2332f24f015
# @by machine
errors-manifest-version = この Moriv.AI はカタログのバージョン { $version } を扱えません
# @source 9a789417720c
# @by machine
errors-manifest-url = カタログに Web アドレスでないダウンロードがあります: { $url }
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = インストーラーを開始できませんでした: { $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = テストするエンジンとモデルの組がありません
# @source 02ba96d7d845
# @by machine
wizard-command-failed = エンジンのコマンドを準備できませんでした: { $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = エンジンはテストに合格しましたが、記録を更新できませんでした: { $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = インストールしたパスが失われました。最初からやり直してください
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = すでにインストール中です
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = このコンピューター用にインストールするものがありません
# @source a60feb514910
# @by machine
wizard-refused-license = ダウンロードの前に提供元のライセンス条項への同意が必要です
# @source c6a74e59820b
# @by machine
wizard-refused-metered = 従量制の接続で、ダウンロードが確認されていません
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = インストールにはエンジンとモデルが必要ですが、どちらかがありません
# @source 1c0e18e152be
# @by machine
wizard-install-done = { $has ->
    [engine] エンジンをインストールし、解析中です
    [model] モデルをインストールし、解析中です
   *[both] エンジンとモデルをインストールし、解析中です
}
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } をダウンロードしました。選んで「選択したモデルを使う」で切り替えます
# @source 2b987968e8ab
# @by machine
wizard-first-run-title = 解析の準備
# @source ff2947f14f04
# @by machine
wizard-first-run-intro = { $has ->
    [both] Moriv.AI は KataGo で対局を検討します。このコンピューター用の KataGo とモデルをダウンロードし、使う前にテストします。
    [model] Moriv.AI は KataGo で対局を検討します。手元のエンジン用のモデルをダウンロードし、使う前に組でテストします。
   *[engine] Moriv.AI は KataGo で対局を検討します。このコンピューター用の KataGo をダウンロードし、使う前に手元のモデルでテストします。
}
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = エンジン
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = 選んだ理由
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = モデル
# @source a20d0a944b69
# @by machine
wizard-field-size = サイズ
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version } ({ $backend })
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = NVIDIA GPU、compute { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = AMD GPU、{ $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = Direct3D 12 GPU
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = AVX2 CPU
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = 対応 GPU なし
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 33bad657a489
# @by machine
wizard-checking-newer = カタログに新しいものがないか確認しています…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = カタログを更新できませんでした: { $message }
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = カタログを取得できませんでした: { $message }
# @source e41c44401134
# @by machine
wizard-engine-catalog-unreadable = エンジンのカタログを読み込めませんでした
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = エンジンのカタログを取得しています…
# @source 31d047368de2
# @by machine
wizard-no-plan = カタログにこのコンピューター（{ $os } { $arch }）用のエンジンかモデルがありません。
# @source 928d3a7c112b
# @by machine
wizard-components-intro = このビルドには次のライブラリが必要で、Moriv.AI が提供元からダウンロードします:
# @source 2a0b8f7f5939
# @by machine
wizard-component-row = • { $name }（{ $cached ->
    [yes] ダウンロード済み
   *[no] { $size }
}）
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = これらは提供元の条項のもとで配布されています:
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = これらのライセンス条項に同意します
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = この接続は従量制です。{ $size } をダウンロードします。
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = インストール中です。進み具合はウィンドウの隅に表示されます。
# @source 3f3683ac4f76
# @by machine
wizard-download = ダウンロード
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = { $size } をダウンロード
# @source c2a78f238e96
# @by machine
wizard-checking-metered = この接続が従量制か確認しています…
# @source 539bdf10f921
# @by machine
wizard-choose = 選ぶ…
# @source 84287036f058
# @by machine
wizard-no-server-how = このビルドはエンジンをダウンロードしません。KataGo は公式のリリース (github.com/lightvector/KataGo/releases) から、ネットワークは katagotraining.org/networks から入手し、エンジンとモデルで 自分の KataGo › 参照… からプログラムを、モデル › 追加… からネットワークを選んでください。
# @source 10c246ce46b8
# @by machine
wizard-no-server-model = KataGo のネットワークは katagotraining.org/networks にあります。ダウンロードしたものを 追加… で加えてください。
# @source 4223c2072412
# @by machine
wizard-not-now = 後で
# @source cf23c09cc9fa
# @by machine
wizard-try-again = 再試行
# @source 5e734703c067
# @by machine
wizard-overlay-name = エンジンのインストール
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = エンジンを準備しています…
# @source 1f0989a88d46
# @by machine
wizard-downloading = { $kind ->
    [model] { $named ->
        [yes] モデルをダウンロード中: { $name }
       *[no] モデルをダウンロード中
    }
   *[engine] { $named ->
        [yes] エンジンをダウンロード中: { $name }
       *[no] エンジンをダウンロード中
    }
}
# @source 97356998b184
# @by machine
wizard-installing = { $kind ->
    [model] { $named ->
        [yes] モデルをインストール中: { $name }
       *[no] モデルをインストール中
    }
   *[engine] { $named ->
        [yes] エンジンをインストール中: { $name }
       *[no] エンジンをインストール中
    }
}
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = エンジンをテストしています…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = GPU 版は最初に調整を行うことがあり、数分かかる場合があります。
# @source 254208039a83
# @by machine
wizard-ready = { $has ->
    [engine] エンジンの準備ができました
    [model] モデルの準備ができました
   *[both] エンジンとモデルの準備ができました
}
# @source 1f3033a0d012
# @by machine
wizard-step-failed = { $stage ->
    [download] ダウンロードに失敗しました: { $message }
    [install] インストールに失敗しました: { $message }
   *[smoke-test] テストに失敗しました: { $message }
}
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = インストールを取り消しました。ダウンロードした分は残してあります。
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = エンジンの準備ができると解析を使えます。
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } / { $total } — { $rate }/s
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/s
# @source dabe59b6eced
# @by machine
wizard-cancel = キャンセル
# @source 5bc938a4c21b
# @by machine
wizard-metered-question = { $resumable ->
    [yes] この接続は従量制です。ダウンロードを再開しますか？
   *[no] この接続は従量制です。もう一度ダウンロードしますか？
}
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized = { $resumable ->
    [yes] 再開（最大 { $size }）
   *[no] 再ダウンロード（最大 { $size }）
}
# @source 2146a3e92da3
# @by machine
wizard-resume = 再開
# @source b9a354b24f63
# @by machine
wizard-details = 詳細
# @source a18d01c6e3f6
# @by machine
wizard-bundle-failed = Moriv.AI に同梱のエンジンを準備できませんでした: { $error }
