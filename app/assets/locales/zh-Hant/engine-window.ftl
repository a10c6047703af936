# @source b4367a47105e
# @by machine
wizard-window-title = 引擎與模型
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = 引擎
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = 模型
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = 記錄
# @source fd4d8c276cbe
# @by machine
wizard-tab-advanced = 進階
# @source e57c4e6b6a69
# @by machine
wizard-tab-training = 訓練
# @source 6f4737980b38
# @by machine
wizard-tab-not-yet = { $tab }尚無法使用
# @source e2224b0e663c
# @by machine
wizard-status-absent = 尚未設定：請在下方選擇一個引擎。
# @source 70e3a502148f
# @by machine
wizard-status-starting = 正在啟動…
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = 啟動失敗：{ $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = 查看記錄
# @source 6ac3a11c394c
# @by machine
wizard-status-running = 執行中
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = 你自己的 KataGo
# @source 7dcdab6d3e11
# @by machine
wizard-status-threads = { $positions ->
   *[other] 一次分析 { $positions } 個局面
}，{ $threads ->
   *[other] 每個 { $threads } 個執行緒
}
# @source 702bd1c0a949
# @by machine
wizard-status-threads-fitted = { $threads }：依這台電腦的 { $cores ->
   *[other] { $cores } 個核心
}調整
# @source ac8b241f0dab
# @by machine
wizard-status-threads-chosen = { $threads }（依「進階」分頁的設定）
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = 使用哪個引擎
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = 我自己的 KataGo
# @source 510d784b6f1e
# @by machine
wizard-in-use = 使用中
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = 自動尋找
# @source aa7a4bf95391
# @by machine
wizard-browse = 瀏覽…
# @source 1148c4ac2677
# @by machine
wizard-clear = 清除
# @source 141f36b23029
# @by machine
wizard-path-note = 在此輸入的路徑將在下次啟動引擎時生效。
# @source 691895bbc597
# @by machine
wizard-remove = 移除
# @source 82a34426971e
# @by machine
wizard-stream-stdout = stdout
# @source ca6cc89e9fb0
# @by machine
wizard-stream-stderr = stderr
# @source 9240365ee084
# @by machine
wizard-stream-note = 備註
# @source 3104d7515c27
# @by machine
wizard-search = 搜尋
# @source 46ddde6e755e
# @by machine
wizard-copy-all = 全部複製
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = 開啟記錄資料夾
# @source 1bff99f891d1
# @by machine
wizard-times-utc = 時間為 UTC。
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = 沒有可顯示的內容。
# @source 3a499573447c
# @by machine
wizard-model-missing = 檔案不存在。
# @source 1cfce6903cf0
# @by machine
wizard-model-not-gzip = 該檔案不是 gzip 壓縮的模型。
# @source 01ac57c994ff
# @by machine
wizard-models-yours = 你的模型
# @source 49f5f539265b
# @by machine
wizard-model-in-use = 使用中：{ $path }
# @source 81aa4c4ba268
# @by machine
wizard-no-added-models = 尚未新增模型。
# @source 1f9eb8a8385d
# @by machine
wizard-use-model = 使用此模型
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = 新增…
# @source 7c9fb9279887
# @by machine
wizard-apply = 套用
    .tooltip = 立即使用這些設定，在變更需要時重新啟動引擎
# @source f43e2224075f
# @by machine
wizard-apply-note = 啟動選項在引擎下次啟動時生效；查詢選項在下一次查詢時生效。
# @source cc1d7356267c
# @by machine
wizard-option-reset = 重設
# @source dd1bbc28560a
# @by machine
katago-section-analysis = 分析
# @source ff046e257257
# @by machine
katago-section-limits = 搜尋上限
# @source 6bf691f95742
# @by machine
katago-section-threads = 搜尋執行緒
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = 探索
# @source 577054f11a2c
# @by machine
katago-section-root = 根節點與雜訊
# @source 88e8ddab2663
# @by machine
katago-section-ranking = 著手排序
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = 目數與效用
# @source b03dd1247974
# @by machine
katago-section-passing = 虛手
# @source 26e7094759a5
# @by machine
katago-section-symmetry = 對稱
# @source 127485284b14
# @by machine
katago-section-tree = 樹搜尋
# @source c82f020ee299
# @by machine
katago-section-neural-net = 神經網路與快取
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
katago-section-human-sl = 模仿人類
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = 記錄
# @source f532cb9908a0
# @by machine
katago-section-misc = 其他
# @source 872527ddb98d
# @by machine
wizard-field-channel = 通道
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = 穩定版
# @source b3e534210302
# @by machine
wizard-channel-beta = 測試版
# @source e4d2ed967961
# @by machine
wizard-channel-hover-app = Moriv.AI 跟隨哪種發行：穩定版，或測試版——更早取得 Moriv.AI 和 KataGo 的新版本，但測試較少。
# @source 7a0fd3d76106
# @by machine
wizard-check-updates = 自動檢查更新
    .tooltip = 每天尋找一次更新的 KataGo 版本、模型和 Moriv.AI。在你選擇之前不會安裝任何內容。
# @source d93b08f63015
# @by machine
wizard-channel-empty = { $channel }通道還沒有適合這台電腦的版本。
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
wizard-build-unknown = 未知版本
# @source 7c44a077e92e
# @by machine
wizard-backend-desc-cuda = NVIDIA 顯示卡上最快的選擇。
# @source 0d8d78d69f14
# @by machine
wizard-backend-desc-tensorrt = NVIDIA 的最佳化執行環境：在較新的 NVIDIA 顯示卡上最快，首次啟動較慢。
# @source 262ebb930748
# @by machine
wizard-backend-desc-rocm = 適用於 ROCm 支援的 AMD 顯示卡。
# @source af50e686bd38
# @by machine
wizard-backend-desc-opencl = 適用於大多數顯示卡；首次啟動時會自行調校。
# @source d2179336fc43
# @by machine
wizard-backend-desc-directml = 透過 DirectX 12 適用於 Windows 上的顯示卡。
# @source f48e3049176f
# @by machine
wizard-backend-desc-metal = 適用於 Apple 電腦的圖形處理器。
# @source 715fbb252f14
# @by machine
wizard-backend-desc-cpu = 僅使用處理器執行：到處可用，但較慢。
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } 組建 { $build }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = 支援 AVX2 的 CPU
# @source d93263a6a362
# @by machine
wizard-requirement-nvidia = 計算能力 { $capability } 及以上、驅動程式 { $driver } 或更新的 NVIDIA GPU
# @source ab61cab1fe52
# @by machine
wizard-requirement-amd-gpu = { $count ->
    [one] { $targets } 型號的 AMD GPU
   *[other] { $targets } 中某一型號的 AMD GPU
}
# @source 6cf2778c1ef4
# @by machine
wizard-requirement-direct3d12 = 支援 Direct3D 12 的 GPU
# @source a01321f54219
# @by machine
wizard-requirement-os-version = 系統版本 { $version } 或更新
# @source 94273afad6cd
# @by machine
wizard-requirement-unknown = 此版本無法檢查的條件
# @source bb3328661b01
# @by machine
wizard-needs = 需要{ $requirements }
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = { $count } 個無法在此執行的版本
# @source e0107028b0c0
# @by machine
wizard-recommended-for = 推薦用於 { $device }
# @source 6859130f1cac
# @by machine
wizard-for-device = 用於 { $device }
# @source 9de8b8a9f5fe
# @by machine
wizard-recommended-cpu = 推薦用於此處理器
# @source e1b833f506a0
# @by machine
wizard-for-cpu = 用於處理器
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = 推薦用於這台電腦
# @source acabcd5193b6
# @by machine
wizard-downloaded = 已下載
# @source dcbbbe860b7b
# @by machine
wizard-plan-size = { $has_model ->
    [yes] 需下載 { $engine }，含模型 { $model }
   *[no] 需下載 { $engine }
}
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = 記憶體
# @source 195cf3061057
# @by machine
wizard-field-cache-memory = 最多使用的記憶體
    .tooltip = KataGo 用來保存已讀局面的記憶體，再次讀到同一局面時可從之前的結果繼續。按「套用」後新值生效。
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = 預設
# @source 52db6163854e
# @by machine
wizard-memory-replaced = “進階”分頁中設定的快取大小（nnCacheSizePowerOfTwo）會取代此值。
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = 這台電腦
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = 記憶體
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = 內建
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = 驅動程式 { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = 此帳戶無法開啟它
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = 無 AVX2
# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline = { $count ->
   *[other] 更快的版本 KataGo { $engine_version }（{ $engine_backend }）可以在你的 AMD GPU（{ $gpus }）上執行，但此帳戶無法使用它。
}
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm 需要開啟 { $refused }，因此改為提供 KataGo { $offered_version }（{ $offered_backend }）。
# @source edd596f34703
# @by machine
wizard-blocked-one-reason = { $paths }（{ $kind ->
    [permission-denied] 權限被拒絕
    [permission-denied-group] 權限被拒絕；群組 { $group }
    [error-group] { $error }；群組 { $group }
   *[error] { $error }
}）
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason = { $path }（{ $kind ->
    [permission-denied] 權限被拒絕
    [permission-denied-group] 權限被拒絕；群組 { $group }
    [error-group] { $error }；群組 { $group }
   *[error] { $error }
}）
# @source 124e0dff9be8
# @by machine
wizard-blocked-relogin = 你的帳戶已在 { $groups } 中，但本次登入工作階段在加入之前就已開始。請登出並重新登入，然後再次開啟 Moriv.AI。
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro = { $count ->
   *[other] 要使用它，請將你的帳戶加入 { $groups } 群組：
}
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source bb433791d1ef
# @by machine
wizard-blocked-fix-after = 然後登出並重新登入（群組的變更只對新的登入工作階段生效），再次開啟 Moriv.AI。在此期間上面的版本可以使用。
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = 在此期間上面的版本可以使用。
# @source 714c3c6c0087
# @by machine
wizard-check-again = 再次檢查
# @source aa15e37e0512
# @by machine
wizard-check-again-note = 再次檢查能發現立即生效的修復，例如變更後的裝置權限；新的群組需要重新登入。
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = 下次分析請求時生效
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = 下次啟動時生效
# @source 2e0c08066431
# @by machine
settings-katago-not-passed = Moriv.AI 不會以這種方式傳遞此鍵
# @source d58fd1f46f06
# @by machine
settings-katago-not-in-command-line = KataGo 的命令列不能包含逗號、等號或換行，因此不會傳遞此值
# @source 0895ff8b6db2
# @by machine
settings-katago-needs-human-model = 需要模仿人類的模型，Moriv.AI 不載入此類模型，因此不會傳遞此鍵
# @source 91b71c08b14f
# @by machine
settings-katago-not-used = 目前使用的 KataGo 不使用此選項
# @source 0d291ab36c14
# @by machine
settings-katago-refused = 目前使用的 KataGo 拒絕了此選項，因此查詢不再帶上它
# @source eb99a05b778d
# @by machine
settings-katago-set = 設定
# @source 3611cb3280fa
# @by machine
settings-katago-on = 開
# @source 8e2a92a1e021
# @by machine
settings-katago-off = 關
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = 已設定 { $set } 項
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = 沒有符合的選項
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = 其他鍵
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = 上面清單中沒有的鍵，例如多張 GPU 各自的裝置（cudaDeviceToUseThread1）。
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = 啟動時讀取
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = 隨每次請求傳送
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = 移除
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = 任意 KataGo 鍵
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = 值
# @source 17897d238bbe
# @by machine
settings-katago-add = 新增
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = 僅適用於 GPU 版本；此引擎是 { $have } 版本。
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = 僅適用於 { $build } 版本；此引擎是 { $have } 版本。
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = 需要 NVIDIA GPU，但沒有找到。
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = 需要 NVIDIA GPU，而 Mac 沒有。
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = 僅限 macOS。
# @source d956a177c636
# @by machine
katago-unavailable-human-sl = 需要模仿人類的模型，Moriv.AI 不載入此類模型。
# @source 8f253bc0741e
# @by machine
wizard-models-all = 全部模型
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = 只顯示推薦、已下載和已新增的模型
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = 正在取得模型目錄…
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = 沒有可顯示的模型。
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source 60b2879a3742
# @by machine
wizard-column-name = 名稱
# @source 8438ced787b7
# @by machine
wizard-column-architecture = 結構
# @source fd5d18d3fbff
# @by machine
wizard-column-elo = Elo
# @source d730d5d70a67
# @by machine
wizard-column-speed = ≈ 速度
# @source b224a186158e
# @by machine
wizard-column-size = 大小
# @source 34385024da97
# @by machine
wizard-column-date = 日期
# @source dda67ce3abaa
# @by machine
wizard-column-min-katago = 最低 KataGo
# @source fe6c2aeffc90
# @by machine
wizard-needs-katago = 需要 KataGo { $min } 或更新
# @source 4c1799f133d6
# @by machine
wizard-recommended = 推薦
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
wizard-model-busy = 另一個安裝正在進行。
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = 請先在「引擎」分頁中設定引擎。
# @source 43672105d695
# @by machine
wizard-confirm-model-download = 下載 { $id }？
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = 使用所選模型
# @source 7aa82100e813
# @by machine
wizard-status-on-device = 在 { $device } 上
