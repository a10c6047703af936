# @source b4367a47105e
# @by machine
wizard-window-title = 引擎与模型
# @source 6bd5d6c97d03
# @by machine
wizard-tab-engine = 引擎
# @source 0b3f98fd488d
# @by machine
wizard-tab-model = 模型
# @source 66f4d7518bfe
# @by machine
wizard-tab-logs = 日志
# @source fd4d8c276cbe
# @by machine
wizard-tab-advanced = 高级
# @source e57c4e6b6a69
# @by machine
wizard-tab-training = 训练
# @source 6f4737980b38
# @by machine
wizard-tab-not-yet = { $tab }尚不可用
# @source e2224b0e663c
# @by machine
wizard-status-absent = 尚未设置：请在下方选择一个引擎。
# @source 70e3a502148f
# @by machine
wizard-status-starting = 正在启动…
# @source 7d160ba5c1f6
# @by machine
wizard-status-failed = 启动失败：{ $message }
# @source e87fac873d0c
# @by machine
wizard-see-log = 查看日志
# @source 6ac3a11c394c
# @by machine
wizard-status-running = 运行中
# @source f2e74101c78c
# @by machine
wizard-status-version = KataGo { $version }
# @source e0bd44b5c47b
# @by machine
wizard-status-own-katago = 你自己的 KataGo
# @source 7dcdab6d3e11
# @by machine
wizard-status-threads = { $positions ->
   *[other] 一次分析 { $positions } 个局面
}，{ $threads ->
   *[other] 每个 { $threads } 个线程
}
# @source 702bd1c0a949
# @by machine
wizard-status-threads-fitted = { $threads }：按这台电脑的 { $cores ->
   *[other] { $cores } 个核心
}调整
# @source ac8b241f0dab
# @by machine
wizard-status-threads-chosen = { $threads }（按“高级”标签页的设置）
# @source a68fd9f7ce87
# @by machine
wizard-heading-which-engine = 使用哪个引擎
# @source 1e4aeb71e6a3
# @by machine
wizard-own-katago = 我自己的 KataGo
# @source 510d784b6f1e
# @by machine
wizard-in-use = 使用中
# @source 2bc8ab5c2166
# @by machine
wizard-path-hint = 自动查找
# @source aa7a4bf95391
# @by machine
wizard-browse = 浏览…
# @source 1148c4ac2677
# @by machine
wizard-clear = 清除
# @source 141f36b23029
# @by machine
wizard-path-note = 在此输入的路径将在下次启动引擎时生效。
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
wizard-stream-note = 备注
# @source 3104d7515c27
# @by machine
wizard-search = 搜索
# @source 46ddde6e755e
# @by machine
wizard-copy-all = 全部复制
# @source 6eff5fe6f2d9
# @by machine
wizard-open-log-folder = 打开日志文件夹
# @source 1bff99f891d1
# @by machine
wizard-times-utc = 时间为 UTC。
# @source 635b456b7eda
# @by machine
wizard-no-log-lines = 没有可显示的内容。
# @source 3a499573447c
# @by machine
wizard-model-missing = 文件不存在。
# @source 1cfce6903cf0
# @by machine
wizard-model-not-gzip = 该文件不是 gzip 压缩的模型。
# @source 01ac57c994ff
# @by machine
wizard-models-yours = 你的模型
# @source 49f5f539265b
# @by machine
wizard-model-in-use = 使用中：{ $path }
# @source 81aa4c4ba268
# @by machine
wizard-no-added-models = 尚未添加模型。
# @source 1f9eb8a8385d
# @by machine
wizard-use-model = 使用此模型
# @source cfd5f5c6a07f
# @by machine
wizard-add-model = 添加…
# @source 7c9fb9279887
# @by machine
wizard-apply = 应用
    .tooltip = 立即使用这些设置，在更改需要时重新启动引擎
# @source f43e2224075f
# @by machine
wizard-apply-note = 启动选项在引擎下次启动时生效；查询选项在下一次查询时生效。
# @source cc1d7356267c
# @by machine
wizard-option-reset = 重置
# @source dd1bbc28560a
# @by machine
katago-section-analysis = 分析
# @source ff046e257257
# @by machine
katago-section-limits = 搜索上限
# @source 6bf691f95742
# @by machine
katago-section-threads = 搜索线程
# @source c3df3d0a51e7
# @by machine
katago-section-exploration = 探索
# @source 577054f11a2c
# @by machine
katago-section-root = 根节点与噪声
# @source 88e8ddab2663
# @by machine
katago-section-ranking = 着法排序
# @source 4ff6b48f5edf
# @by machine
katago-section-utility = 目数与效用
# @source b03dd1247974
# @by machine
katago-section-passing = 停一手
# @source 26e7094759a5
# @by machine
katago-section-symmetry = 对称
# @source 127485284b14
# @by machine
katago-section-tree = 树搜索
# @source c82f020ee299
# @by machine
katago-section-neural-net = 神经网络与缓存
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
katago-section-human-sl = 模仿人类
# @source af6a1e9ae4e7
# @by machine
katago-section-logging = 日志
# @source f532cb9908a0
# @by machine
katago-section-misc = 其他
# @source 872527ddb98d
# @by machine
wizard-field-channel = 通道
# @source c2d15c5c70be
# @by machine
wizard-channel-stable = 稳定版
# @source b3e534210302
# @by machine
wizard-channel-beta = 测试版
# @source e4d2ed967961
# @by machine
wizard-channel-hover-app = Moriv.AI 跟随哪种发布：稳定版，或测试版——更早获得 Moriv.AI 和 KataGo 的新版本，但测试较少。
# @source 7a0fd3d76106
# @by machine
wizard-check-updates = 自动检查更新
    .tooltip = 每天查找一次更新的 KataGo 版本、模型和 Moriv.AI。在你选择之前不会安装任何内容。
# @source d93b08f63015
# @by machine
wizard-channel-empty = { $channel }通道还没有适合这台电脑的版本。
# @source 3ee6aea4648a
# @by machine
wizard-backend-automatic = 自动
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
wizard-backend-desc-cuda = NVIDIA 显卡上最快的选择。
# @source 0d8d78d69f14
# @by machine
wizard-backend-desc-tensorrt = NVIDIA 的优化运行时：在较新的 NVIDIA 显卡上最快，首次启动较慢。
# @source 262ebb930748
# @by machine
wizard-backend-desc-rocm = 适用于 ROCm 支持的 AMD 显卡。
# @source af50e686bd38
# @by machine
wizard-backend-desc-opencl = 适用于大多数显卡；首次启动时会自行调优。
# @source d2179336fc43
# @by machine
wizard-backend-desc-directml = 通过 DirectX 12 适用于 Windows 上的显卡。
# @source f48e3049176f
# @by machine
wizard-backend-desc-metal = 适用于 Apple 电脑的图形处理器。
# @source 715fbb252f14
# @by machine
wizard-backend-desc-cpu = 仅使用处理器运行：到处可用，但较慢。
# @source 23c9cb81521a
# @by machine
wizard-build-label = KataGo { $version } 构建 { $build }
# @source 5a4d9695a131
# @by machine
wizard-requirement-avx2 = 支持 AVX2 的 CPU
# @source d93263a6a362
# @by machine
wizard-requirement-nvidia = 计算能力 { $capability } 及以上、驱动 { $driver } 或更新的 NVIDIA GPU
# @source ab61cab1fe52
# @by machine
wizard-requirement-amd-gpu = { $count ->
    [one] { $targets } 型号的 AMD GPU
   *[other] { $targets } 中某一型号的 AMD GPU
}
# @source 6cf2778c1ef4
# @by machine
wizard-requirement-direct3d12 = 支持 Direct3D 12 的 GPU
# @source a01321f54219
# @by machine
wizard-requirement-os-version = 系统版本 { $version } 或更新
# @source 94273afad6cd
# @by machine
wizard-requirement-unknown = 此版本无法检查的条件
# @source bb3328661b01
# @by machine
wizard-needs = 需要{ $requirements }
# @source cd14b6a4fa6e
# @by machine
wizard-wont-run-here = { $count } 个无法在此运行的版本
# @source e0107028b0c0
# @by machine
wizard-recommended-for = 推荐用于 { $device }
# @source 6859130f1cac
# @by machine
wizard-for-device = 用于 { $device }
# @source 9de8b8a9f5fe
# @by machine
wizard-recommended-cpu = 推荐用于此处理器
# @source e1b833f506a0
# @by machine
wizard-for-cpu = 用于处理器
# @source 3c3d21c4fc49
# @by machine
wizard-recommended-here = 推荐用于这台电脑
# @source acabcd5193b6
# @by machine
wizard-downloaded = 已下载
# @source dcbbbe860b7b
# @by machine
wizard-plan-size = { $has_model ->
    [yes] 需下载 { $engine }，含模型 { $model }
   *[no] 需下载 { $engine }
}
# @source 2a52c6b2fd25
# @by machine
wizard-heading-memory = 内存
# @source 195cf3061057
# @by machine
wizard-field-cache-memory = 最多使用的内存
    .tooltip = KataGo 用来保存已读局面的内存，再次读到同一局面时可从之前的结果继续。点击“应用”后新值生效。
# @source 2a7487fb97d2
# @by machine
wizard-unit-gb = { " " }GB
# @source 5cfb4859bce5
# @by machine
wizard-memory-default = 默认
# @source 52db6163854e
# @by machine
wizard-memory-replaced = “高级”选项卡中设置的缓存大小（nnCacheSizePowerOfTwo）会取代此值。
# @source 9fa9b88c5369
# @by machine
wizard-this-computer = 这台电脑
# @source 7fc925920a61
# @by machine
wizard-field-cpu = CPU
# @source 3d194704472c
# @by machine
wizard-field-memory = 内存
# @source d0e6e4952ad6
# @by machine
wizard-memory-total = { $total } GB
# @source 11b84242256b
# @by machine
wizard-device-integrated = 集成
# @source 567c529b2a91
# @by machine
wizard-device-memory = { $gb } GB
# @source 9cfcd32caa00
# @by machine
wizard-device-driver = 驱动 { $version }
# @source d021e4323b21
# @by machine
wizard-device-cuda = CUDA { $major }.{ $minor }
# @source 5325302796b8
# @by machine
wizard-device-blocked = 此帐户无法打开它
# @source ddae41ab689b
# @by machine
wizard-avx2 = AVX2
# @source a5ee03955997
# @by machine
wizard-no-avx2 = 无 AVX2
# @source 43f4f75b7ac1
# @by machine
wizard-blocked-headline = { $count ->
   *[other] 更快的版本 KataGo { $engine_version }（{ $engine_backend }）可以在你的 AMD GPU（{ $gpus }）上运行，但此帐户无法使用它。
}
# @source b3ffa2b7c8de
# @by machine
wizard-blocked-cause = ROCm 需要打开 { $refused }，因此改为提供 KataGo { $offered_version }（{ $offered_backend }）。
# @source edd596f34703
# @by machine
wizard-blocked-one-reason = { $paths }（{ $kind ->
    [permission-denied] 权限被拒绝
    [permission-denied-group] 权限被拒绝；组 { $group }
    [error-group] { $error }；组 { $group }
   *[error] { $error }
}）
# @source f6ac46c91419
# @by machine
wizard-blocked-device-reason = { $path }（{ $kind ->
    [permission-denied] 权限被拒绝
    [permission-denied-group] 权限被拒绝；组 { $group }
    [error-group] { $error }；组 { $group }
   *[error] { $error }
}）
# @source 124e0dff9be8
# @by machine
wizard-blocked-relogin = 你的帐户已在 { $groups } 中，但本次登录会话在加入之前就已开始。请注销并重新登录，然后再次打开 Moriv.AI。
# @source 50ead23d5adc
# @by machine
wizard-blocked-fix-intro = { $count ->
   *[other] 要使用它，请将你的帐户加入 { $groups } 组：
}
# @source fa42a0002e52
# @by machine
wizard-blocked-fix-command = sudo usermod -aG { $groups } $USER
# @source bb433791d1ef
# @by machine
wizard-blocked-fix-after = 然后注销并重新登录（组的变更只对新的登录会话生效），再次打开 Moriv.AI。在此期间上面的版本可以使用。
# @source 0ebedf3dcba7
# @by machine
wizard-blocked-after-fallback = 在此期间上面的版本可以使用。
# @source 714c3c6c0087
# @by machine
wizard-check-again = 再次检查
# @source aa15e37e0512
# @by machine
wizard-check-again-note = 再次检查能发现立即生效的修复，例如更改后的设备权限；新的组需要重新登录。
# @source 9ca1912f2e42
# @by machine
settings-katago-when-query = 下次分析请求时生效
# @source 3c6d3781413a
# @by machine
settings-katago-when-launch = 下次启动时生效
# @source 2e0c08066431
# @by machine
settings-katago-not-passed = Moriv.AI 不会以这种方式传递此键
# @source d58fd1f46f06
# @by machine
settings-katago-not-in-command-line = KataGo 的命令行不能包含逗号、等号或换行，因此不会传递此值
# @source 0895ff8b6db2
# @by machine
settings-katago-needs-human-model = 需要模仿人类的模型，Moriv.AI 不加载此类模型，因此不会传递此键
# @source 91b71c08b14f
# @by machine
settings-katago-not-used = 当前使用的 KataGo 不使用此选项
# @source 0d291ab36c14
# @by machine
settings-katago-refused = 当前使用的 KataGo 拒绝了此选项，因此查询不再带上它
# @source eb99a05b778d
# @by machine
settings-katago-set = 设置
# @source 3611cb3280fa
# @by machine
settings-katago-on = 开
# @source 8e2a92a1e021
# @by machine
settings-katago-off = 关
# @source eb7eb1aefb53
# @by machine
settings-katago-section-set = 已设置 { $set } 项
# @source 4e0036425e8f
# @by machine
settings-katago-no-match = 没有匹配的选项
# @source 0acef5929c86
# @by machine
settings-katago-other-heading = 其他键
# @source e18b28b2fff3
# @by machine
settings-katago-other-hint = 上面列表中没有的键，例如多块 GPU 各自的设备（cudaDeviceToUseThread1）。
# @source c323f34bb2e5
# @by machine
settings-katago-read-launch = 启动时读取
# @source cb834a15ac95
# @by machine
settings-katago-sent-query = 随每次请求发送
# @source c2765c98cc4e
# @by machine
settings-katago-remove-key = 移除
# @source f7f9b8e386b9
# @by machine
settings-katago-new-key-hint = 任意 KataGo 键
# @source 6714461fc5d0
# @by machine
settings-katago-new-value-hint = 值
# @source 17897d238bbe
# @by machine
settings-katago-add = 添加
# @source f7e6632e7fe4
# @by machine
katago-unavailable-gpu-build = 仅适用于 GPU 版本；此引擎是 { $have } 版本。
# @source 2bf6e300f884
# @by machine
katago-unavailable-wrong-build = 仅适用于 { $build } 版本；此引擎是 { $have } 版本。
# @source 379b8f3575d5
# @by machine
katago-unavailable-no-nvidia = 需要 NVIDIA GPU，但没有找到。
# @source 5da2589ab2f4
# @by machine
katago-unavailable-nvidia-on-mac = 需要 NVIDIA GPU，而 Mac 没有。
# @source 50e1908a6c94
# @by machine
katago-unavailable-mac-only = 仅限 macOS。
# @source d956a177c636
# @by machine
katago-unavailable-human-sl = 需要模仿人类的模型，Moriv.AI 不加载此类模型。
# @source 8f253bc0741e
# @by machine
wizard-models-all = 全部模型
# @source a2af4cd97453
# @by machine
wizard-filter-suggested-only = 只显示推荐、已下载和已添加的模型
# @source 5fcc2349ac80
# @by machine
wizard-fetching-model-catalog = 正在获取模型目录…
# @source 43fa8d1c2c5d
# @by machine
wizard-no-models = 没有可显示的模型。
# @source 8646d6cd22d7
# @by machine
wizard-no-value = —
# @source 60b2879a3742
# @by machine
wizard-column-name = 名称
# @source 8438ced787b7
# @by machine
wizard-column-architecture = 结构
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
wizard-recommended = 推荐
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
wizard-model-busy = 另一个安装正在进行。
# @source 3a7df1013212
# @by machine
wizard-model-needs-engine = 请先在“引擎”选项卡中设置引擎。
# @source 43672105d695
# @by machine
wizard-confirm-model-download = 下载 { $id }？
# @source e0aca3496efa
# @by machine
wizard-use-selected-model = 使用所选模型
# @source 7aa82100e813
# @by machine
wizard-status-on-device = 在 { $device } 上
