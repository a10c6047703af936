# @source f3471090e42a
# @by machine
errors-download-http = 连接失败：{ $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = 下载已损坏并已删除；请重试
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = 下载已取消
# @source a892d714c5aa
# @by machine
errors-download-too-long = 下载内容超出应有大小，已删除；请重试
# @source 16d7b1dac438
# @by machine
errors-download-stalled = 服务器已停止发送；请重试
# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = 无法解压压缩包：{ $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = 下载中没有名为 { $name } 的程序
# @source f1b40b86abf8
# @by machine
errors-install-http = 连接失败：{ $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = 名称 { $name } 用于安装不安全
# @source 3b2f6c7aff03
# @by machine
errors-install-too-large = 响应过大
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = 目录的签名无效：{ $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = 目录的签名不匹配
# @source ba634e0d0502
# @by machine
errors-manifest-json = 无法读取目录：{ $message }
# @source f2332f24f015
# @by machine
errors-manifest-version = 此版本的 Moriv.AI 无法理解目录版本 { $version }
# @source 9a789417720c
# @by machine
errors-manifest-url = 目录中有一个不是网址的下载：{ $url }
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = 安装程序无法启动：{ $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = 没有可测试的引擎与模型组合
# @source 02ba96d7d845
# @by machine
wizard-command-failed = 无法准备引擎命令：{ $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = 引擎通过了测试，但无法更新其记录：{ $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = 已安装的路径丢失；请重新开始
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = 已有安装正在进行
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = 没有适合此电脑安装的内容
# @source a60feb514910
# @by machine
wizard-refused-license = 下载前需要先接受供应商的许可条款
# @source c6a74e59820b
# @by machine
wizard-refused-metered = 此连接按流量计费，且下载未经确认
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = 安装需要引擎和模型，但缺少其中之一
# @source 1c0e18e152be
# @by machine
wizard-install-done = { $has ->
    [engine] 引擎已安装，正在分析
    [model] 模型已安装，正在分析
   *[both] 引擎和模型已安装，正在分析
}
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } 已下载；选择它并点“使用所选模型”即可切换
# @source 2b987968e8ab
# @by machine
wizard-first-run-title = 设置分析
# @source ff2947f14f04
# @by machine
wizard-first-run-intro = { $has ->
    [both] Moriv.AI 使用 KataGo 复盘对局。这将为此电脑下载 KataGo 版本和模型，并在使用前进行测试。
    [model] Moriv.AI 使用 KataGo 复盘对局。这将为现有引擎下载一个模型，并在使用前测试这一组合。
   *[engine] Moriv.AI 使用 KataGo 复盘对局。这将为此电脑下载 KataGo 版本，并在使用前用现有模型进行测试。
}
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = 引擎
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = 选择依据
# @source 0ee9c18c16a0
# @by machine
wizard-field-model = 模型
# @source a20d0a944b69
# @by machine
wizard-field-size = 大小
# @source 48e0df42576c
# @by machine
wizard-engine-name = KataGo { $version }（{ $backend }）
# @source 65bfd4040c72
# @by machine
wizard-detected-nvidia = NVIDIA GPU，计算能力 { $major }.{ $minor }
# @source 400892f2f580
# @by machine
wizard-detected-amd = AMD GPU，{ $targets }
# @source 873c4dd89130
# @by machine
wizard-detected-direct3d12 = Direct3D 12 GPU
# @source f1f95dc2f6e5
# @by machine
wizard-detected-avx2 = AVX2 CPU
# @source 63303e9f2165
# @by machine
wizard-detected-no-gpu = 没有受支持的 GPU
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 33bad657a489
# @by machine
wizard-checking-newer = 正在检查目录中是否有更新的内容…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = 无法刷新目录：{ $message }
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = 无法获取目录：{ $message }
# @source e41c44401134
# @by machine
wizard-engine-catalog-unreadable = 无法读取引擎目录
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = 正在获取引擎目录…
# @source 31d047368de2
# @by machine
wizard-no-plan = 目录中没有适合此电脑（{ $os } { $arch }）的引擎版本或模型。
# @source 928d3a7c112b
# @by machine
wizard-components-intro = 此版本需要以下库，Moriv.AI 会从其发布者处下载：
# @source 2a0b8f7f5939
# @by machine
wizard-component-row = • { $name }（{ $cached ->
    [yes] 已下载
   *[no] { $size }
}）
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = 它们按发布者的条款分发：
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = 我接受这些许可条款
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = 此连接按流量计费。将下载 { $size }。
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = 安装正在进行；进度显示在窗口的角落。
# @source 3f3683ac4f76
# @by machine
wizard-download = 下载
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = 下载 { $size }
# @source c2a78f238e96
# @by machine
wizard-checking-metered = 正在检查此连接是否按流量计费…
# @source 539bdf10f921
# @by machine
wizard-choose = 选择…
# @source 84287036f058
# @by machine
wizard-no-server-how = 此版本不下载引擎。请从 KataGo 自己的发布页 (github.com/lightvector/KataGo/releases) 获取 KataGo，从 katagotraining.org/networks 获取网络，然后在“引擎与模型”中用 我自己的 KataGo › 浏览… 选择程序，用 模型 › 添加… 选择网络。
# @source 10c246ce46b8
# @by machine
wizard-no-server-model = KataGo 的网络可在 katagotraining.org/networks 获取；用 添加… 加入你下载的网络。
# @source 4223c2072412
# @by machine
wizard-not-now = 以后再说
# @source cf23c09cc9fa
# @by machine
wizard-try-again = 重试
# @source 5e734703c067
# @by machine
wizard-overlay-name = 引擎安装
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = 正在设置引擎…
# @source 1f0989a88d46
# @by machine
wizard-downloading = { $kind ->
    [model] { $named ->
        [yes] 正在下载模型：{ $name }
       *[no] 正在下载模型
    }
   *[engine] { $named ->
        [yes] 正在下载引擎：{ $name }
       *[no] 正在下载引擎
    }
}
# @source 97356998b184
# @by machine
wizard-installing = { $kind ->
    [model] { $named ->
        [yes] 正在安装模型：{ $name }
       *[no] 正在安装模型
    }
   *[engine] { $named ->
        [yes] 正在安装引擎：{ $name }
       *[no] 正在安装引擎
    }
}
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = 正在测试引擎…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = GPU 版本可能会先自行调优，这可能需要几分钟。
# @source 254208039a83
# @by machine
wizard-ready = { $has ->
    [engine] 引擎已就绪
    [model] 模型已就绪
   *[both] 引擎和模型已就绪
}
# @source 1f3033a0d012
# @by machine
wizard-step-failed = { $stage ->
    [download] 下载步骤失败：{ $message }
    [install] 安装步骤失败：{ $message }
   *[smoke-test] 测试步骤失败：{ $message }
}
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = 安装已取消。已下载的内容会保留。
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = 引擎就绪后即可使用分析。
# @source 49602f7f3b35
# @by machine
wizard-progress-of = { $received } / { $total } — { $rate }/s
# @source d1918444dce9
# @by machine
wizard-progress-unbounded = { $received } — { $rate }/s
# @source dabe59b6eced
# @by machine
wizard-cancel = 取消
# @source 5bc938a4c21b
# @by machine
wizard-metered-question = { $resumable ->
    [yes] 此连接按流量计费。要继续下载吗？
   *[no] 此连接按流量计费。要重新下载吗？
}
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized = { $resumable ->
    [yes] 继续，最多 { $size }
   *[no] 重新下载，最多 { $size }
}
# @source 2146a3e92da3
# @by machine
wizard-resume = 继续
# @source b9a354b24f63
# @by machine
wizard-details = 详情
# @source a18d01c6e3f6
# @by machine
wizard-bundle-failed = 无法设置 Moriv.AI 附带的引擎：{ $error }
