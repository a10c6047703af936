# @source b4367a47105e
# @by machine
wizard-window-title = エンジンとモデル
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = エンジン
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = モデル
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = ログ
# @source fd4d8c276cbe
# @by machine
wizard-tab-advanced = 詳細設定
# @source e57c4e6b6a69
# @by machine
wizard-tab-training = トレーニング
# @source 6f4737980b38
# @by machine
wizard-tab-not-yet = { $tab }はまだ利用できません
# @source e2224b0e663c
# @by machine
wizard-status-absent = 未設定です。下からエンジンを選んでください。
# @source 70e3a502148f
# @by machine
wizard-status-starting = 起動中…
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = 起動に失敗しました: { $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = ログを見る
# @source 6ac3a11c394c
# @by machine
wizard-status-running = 実行中
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = 自分の KataGo
# @source 7dcdab6d3e11
# @by machine
wizard-status-threads = { $positions ->
   *[other] 一度に { $positions } 局面
}、{ $threads ->
   *[other] 各 { $threads } スレッド
}
# @source 702bd1c0a949
# @by machine
wizard-status-threads-fitted = { $threads }：このコンピューターの { $cores ->
   *[other] { $cores } コア
} に合わせています
# @source ac8b241f0dab
# @by machine
wizard-status-threads-chosen = { $threads }（詳細設定タブの設定）
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = 使用するエンジン
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = 自分の KataGo
# @source 510d784b6f1e
# @by machine
wizard-in-use = 使用中
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = 自動で検出
# @source aa7a4bf95391
# @by machine
wizard-browse = 参照…
# @source 1148c4ac2677
# @by machine
wizard-clear = クリア
# @source 141f36b23029
# @by machine
wizard-path-note = ここに入力したパスは、次にエンジンを起動したときに有効になります。
# @source 691895bbc597
# @by machine
wizard-remove = 削除
# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = メモ
# @source 3104d7515c27
# @by machine
wizard-search = 検索
# @source 46ddde6e755e
# @by machine
wizard-copy-all = すべてコピー
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = ログフォルダーを開く
# @source 1bff99f891d1
# @by machine
wizard-times-utc = 時刻は UTC です。
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = 表示するものはありません。
# @source 3a499573447c
# @by machine
wizard-model-missing = ファイルがありません。
# @source 1cfce6903cf0
# @by machine
wizard-model-not-gzip = このファイルは gzip 圧縮されたモデルではありません。
# @source 01ac57c994ff
# @by machine
wizard-models-yours = 自分のモデル
# @source 49f5f539265b
# @by machine
wizard-model-in-use = 使用中: { $path }
# @source 81aa4c4ba268
# @by machine
wizard-no-added-models = まだモデルが追加されていません。
# @source 1f9eb8a8385d
# @by machine
wizard-use-model = このモデルを使う
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = 追加…
# @source 7c9fb9279887
# @by machine
wizard-apply = 適用
    .tooltip = この設定を今すぐ使います。変更に必要な場合はエンジンを再起動します
# @source f43e2224075f
# @by machine
wizard-apply-note = 起動オプションは次にエンジンを起動したとき、クエリオプションは次のクエリから有効になります。
# @source cc1d7356267c
# @by machine
wizard-option-reset = リセット
# @source dd1bbc28560a
# @by machine
katago-section-analysis = 解析
# @source ff046e257257
# @by machine
katago-section-limits = 探索の上限
# @source 6bf691f95742
# @by machine
katago-section-threads = 探索スレッド
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = 探索の広がり
# @source 577054f11a2c
# @by machine
katago-section-root = ルートとノイズ
# @source 88e8ddab2663
# @by machine
katago-section-ranking = 着手の順位
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = 目数と効用
# @source b03dd1247974
# @by machine
katago-section-passing = パス
# @source 26e7094759a5
# @by machine
katago-section-symmetry = 対称性
# @source 127485284b14
# @by machine
katago-section-tree = 木探索
# @source c82f020ee299
# @by machine
katago-section-neural-net = ニューラルネットとキャッシュ
# @source 2e23fc91df05
# @by machine
katago-section-gpu = GPU
# @source cc51b699a5f0
# @by machine
katago-section-cuda = CUDA
# @source e8d4dbd35760
# @by machine
katago-section-tensor-rt = TensorRT
# @source 7b0719663c2a
# @by machine
katago-section-open-cl = OpenCL
# @source 7639ea25ea36
# @by machine
katago-section-metal = Metal
# @source b39af5616b15
# @by machine
katago-section-rocm = ROCm
# @source f0ffbbdaa05e
# @by machine
katago-section-onnx = ONNX Runtime
# @source 2c95aa80456b
# @by machine
katago-section-eigen = CPU
# @source b1b16b873b33
# @by machine
katago-section-human-sl = 人間の模倣
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = ログ
# @source f532cb9908a0
# @by machine
katago-section-misc = その他
# @source 872527ddb98d
# @by machine
wizard-field-channel = チャンネル
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = 安定版
# @source b3e534210302
# @by machine
wizard-channel-beta = ベータ版
# @source e4d2ed967961
# @by machine
wizard-channel-hover-app = Moriv.AIが従うリリース: 安定版、またはMoriv.AIとKataGoの新しい版をいち早く受け取れるがテストの少ないベータ版。
# @source 7a0fd3d76106
# @by machine
wizard-check-updates = 自動的に更新を確認する
    .tooltip = 1日に1回、新しいKataGoのビルド、モデル、Moriv.AIを探します。選ぶまで何もインストールされません。
# @source d93b08f63015
# @by machine
wizard-channel-empty = { $channel }チャンネルには、このコンピューター向けのビルドがまだありません。
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = 自動
# @source 16b27ac6da42
# @by machine
wizard-backend-metal = Metal（macOS GPU）
# @source 209d7fa95b03
# @by machine
wizard-backend-opencl = OpenCL（GPU）
# @source 2167a3463068
# @by machine
wizard-backend-cuda = CUDA（NVIDIA GPU）
# @source 70ec27f60184
# @by machine
wizard-backend-rocm = ROCm（AMD GPU）
# @source 429ae6ac6a15
# @by machine
wizard-backend-directml = DirectML（Windows GPU）
# @source 6e1a167285b1
# @by machine
wizard-backend-eigen = Eigen（CPU）
# @source 97810b933c77
# @by machine
wizard-backend-eigen-avx2 = Eigen AVX2（CPU）
# @source ff79376bde21
# @by machine
wizard-build-unknown = 不明なビルド
# @source 7c44a077e92e
# @by machine
wizard-backend-desc-cuda = NVIDIA のグラフィックカードで最も速い選択です。
# @source 0d8d78d69f14
# @by machine
wizard-backend-desc-tensorrt = NVIDIA の最適化ランタイム：新しい NVIDIA カードで最速ですが、初回の起動は遅くなります。
# @source 262ebb930748
# @by machine
wizard-backend-desc-rocm = ROCm が対応する AMD のグラフィックカード向けです。
# @source af50e686bd38
# @by machine
wizard-backend-desc-opencl = ほとんどのグラフィックカードで動きます。初回の起動時に自動で調整します。
# @source d2179336fc43
# @by machine
wizard-backend-desc-directml = DirectX 12 を通じた Windows のグラフィックカード向けです。
# @source f48e3049176f
# @by machine
wizard-backend-desc-metal = Apple のコンピューターのグラフィック向けです。
# @source 715fbb252f14
# @by machine
wizard-backend-desc-cpu = プロセッサーだけで動きます。どこでも動きますが遅くなります。
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } ビルド { $build }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = AVX2 対応の CPU
# @source d93263a6a362
# @by machine
wizard-requirement-nvidia = Compute Capability { $capability } 以上、ドライバー { $driver } 以降の NVIDIA GPU
# @source ab61cab1fe52
# @by machine
wizard-requirement-amd-gpu = { $count ->
    [one] { $targets } 型の AMD GPU
   *[other] { $targets } のいずれかの型の AMD GPU
}
# @source 6cf2778c1ef4
# @by machine
wizard-requirement-direct3d12 = Direct3D 12 対応の GPU
# @source a01321f54219
# @by machine
wizard-requirement-os-version = システムのバージョン { $version } 以降
# @source 94273afad6cd
# @by machine
wizard-requirement-unknown = このバージョンでは確認できない条件
# @source bb3328661b01
# @by machine
wizard-needs = 必要なもの：{ $requirements }
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = ここでは動かないビルド { $count } 件
# @source e0107028b0c0
# @by machine
wizard-recommended-for = { $device } に推奨
# @source 6859130f1cac
# @by machine
wizard-for-device = { $device } 向け
# @source 9de8b8a9f5fe
# @by machine
wizard-recommended-cpu = このプロセッサーに推奨
# @source e1b833f506a0
# @by machine
wizard-for-cpu = プロセッサー向け
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = このコンピューターに推奨
# @source acabcd5193b6
# @by machine
wizard-downloaded = ダウンロード済み
# @source dcbbbe860b7b
# @by machine
wizard-plan-size = { $has_model ->
    [yes] ダウンロード { $engine }、モデル { $model } を含む
   *[no] ダウンロード { $engine }
}
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = メモリー
# @source 195cf3061057
# @by machine
wizard-field-cache-memory = 使用するメモリーの上限
    .tooltip = KataGoが読んだ局面を保持するメモリーです。同じ局面を再び読むとき、以前に見つけた結果から始められます。新しい値は「適用」で使われます。
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = 既定値
# @source 52db6163854e
# @by machine
wizard-memory-replaced = 「詳細」タブで設定したキャッシュサイズ（nnCacheSizePowerOfTwo）がこの値に優先します。
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = このコンピューター
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = メモリー
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = 内蔵
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = ドライバー { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = このアカウントでは開けません
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = AVX2 なし
# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline = { $count ->
   *[other] より速いビルド KataGo { $engine_version }（{ $engine_backend }）はお使いの AMD GPU（{ $gpus }）で動きますが、このアカウントでは使えません。
}
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm は { $refused } を開く必要があるため、代わりに KataGo { $offered_version }（{ $offered_backend }）を提示しています。
# @source edd596f34703
# @by machine
wizard-blocked-one-reason = { $paths }（{ $kind ->
    [permission-denied] アクセス拒否
    [permission-denied-group] アクセス拒否、グループ { $group }
    [error-group] { $error }、グループ { $group }
   *[error] { $error }
}）
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason = { $path }（{ $kind ->
    [permission-denied] アクセス拒否
    [permission-denied-group] アクセス拒否、グループ { $group }
    [error-group] { $error }、グループ { $group }
   *[error] { $error }
}）
# @source 124e0dff9be8
# @by machine
wizard-blocked-relogin = お使いのアカウントはすでに { $groups } に属していますが、このログインセッションは参加前に始まりました。ログアウトして再ログインし、Moriv.AI を開き直してください。
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro = { $count ->
   *[other] 使うには、お使いのアカウントを { $groups } グループに追加してください：
}
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source bb433791d1ef
# @by machine
wizard-blocked-fix-after = グループの変更は新しいログインセッションにしか届かないため、その後ログアウトして再ログインし、Moriv.AI を開き直してください。それまでは上のビルドが使えます。
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = それまでは上のビルドが使えます。
# @source 714c3c6c0087
# @by machine
wizard-check-again = もう一度確認
# @source aa15e37e0512
# @by machine
wizard-check-again-note = もう一度確認すると、デバイスの権限変更のようにすぐ効く修正は反映されます。新しいグループには新しいログインが必要です。
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = 次の解析要求から
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = 次の起動から
# @source 2e0c08066431
# @by machine
settings-katago-not-passed = Moriv.AI がこの方法では渡さないキーです
# @source d58fd1f46f06
# @by machine
settings-katago-not-in-command-line = KataGo のコマンドラインにはカンマ、等号、改行を含められないため、この値は渡されません
# @source 0895ff8b6db2
# @by machine
settings-katago-needs-human-model = 人間を模倣するモデルが必要ですが、Moriv.AI は読み込まないため、このキーは渡されません
# @source 91b71c08b14f
# @by machine
settings-katago-not-used = 使用中の KataGo では使われません
# @source 0d291ab36c14
# @by machine
settings-katago-refused = 使用中の KataGo が拒否したため、問い合わせはこの設定なしで送られます
# @source eb99a05b778d
# @by machine
settings-katago-set = 設定
# @source 3611cb3280fa
# @by machine
settings-katago-on = オン
# @source 8e2a92a1e021
# @by machine
settings-katago-off = オフ
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = { $set } 件設定済み
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = 一致するオプションはありません
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = その他のキー
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = 上の一覧にないキー。たとえば複数の GPU それぞれのデバイス（cudaDeviceToUseThread1）など。
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = 起動時に読み込む
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = 解析要求ごとに送る
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = 削除
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = 任意の KataGo キー
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = 値
# @source 17897d238bbe
# @by machine
settings-katago-add = 追加
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = GPU ビルド専用です。このエンジンは { $have } ビルドです。
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = { $build } ビルド専用です。このエンジンは { $have } ビルドです。
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = NVIDIA GPU が必要ですが、見つかりませんでした。
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = NVIDIA GPU が必要ですが、Mac にはありません。
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = macOS のみ。
# @source d956a177c636
# @by machine
katago-unavailable-human-sl = 人間を模倣するモデルが必要ですが、Moriv.AI は読み込みません。
# @source 8f253bc0741e
# @by machine
wizard-models-all = すべてのモデル
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = 推奨・ダウンロード済み・追加したモデルだけを表示
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = モデルカタログを取得しています…
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = 表示するモデルはありません。
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source 60b2879a3742
# @by machine
wizard-column-name = 名前
# @source 8438ced787b7
# @by machine
wizard-column-architecture = 構成
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ 速度
# @source b224a186158e
# @by machine
wizard-column-size = サイズ
# @source 34385024da97
# @by machine
wizard-column-date = 日付
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = 最低 KataGo
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = KataGo { $min } 以降が必要です
# @source 4c1799f133d6
# @by machine
wizard-recommended = 推奨
# @source 6a59290b6c18
# @by machine
wizard-elo = { $elo }
# @source 5d251abb142b
# @by machine
wizard-elo-with-margin = { $elo } ± { $margin }
# @source 9c57dc17b1cb
# @by machine
wizard-speed = { $speed }×
# @source 8f2393cbbda0
# @by machine
wizard-model-busy = 別のインストールが進行中です。
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = 先に「エンジン」タブでエンジンを設定してください。
# @source 43672105d695
# @by machine
wizard-confirm-model-download = { $id } をダウンロードしますか？
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = 選んだモデルを使う
# @source 7aa82100e813
# @by machine
wizard-status-on-device = { $device } 上
