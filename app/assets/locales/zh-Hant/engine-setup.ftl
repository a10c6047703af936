# @source f3471090e42a
# @by machine
errors-download-http = 連線失敗：{ $message }
# @source 62f3732562f6
# @by machine
errors-download-io = { $message }
# @source f4937095e07d
# @by machine
errors-download-checksum = 下載已損壞並已刪除；請重試
# @source 8a4106cdd90a
# @by machine
errors-download-canceled = 下載已取消
# @source a892d714c5aa
# @by machine
errors-download-too-long = 下載內容超出應有大小，已刪除；請重試
# @source 16d7b1dac438
# @by machine
errors-download-stalled = 伺服器已停止傳送；請重試
# @source 8f11f2922d49
# @by machine
errors-install-io = { $message }
# @source e42c1a0b9d7c
# @by machine
errors-install-zip = 無法解壓縮壓縮檔：{ $message }
# @source 1f13424bb0ac
# @by machine
errors-install-no-executable = 下載中沒有名為 { $name } 的程式
# @source f1b40b86abf8
# @by machine
errors-install-http = 連線失敗：{ $message }
# @source bb6d893544bf
# @by machine
errors-install-unsafe-name = 名稱 { $name } 用於安裝不安全
# @source 3b2f6c7aff03
# @by machine
errors-install-too-large = 回應過大
# @source 4145a543b5ad
# @by machine
errors-manifest-signature-encoding = 目錄的簽章無效：{ $message }
# @source 3cd982f030e6
# @by machine
errors-manifest-signature-mismatch = 目錄的簽章不相符
# @source ba634e0d0502
# @by machine
errors-manifest-json = 無法讀取目錄：{ $message }
# @source f2332f24f015
# @by machine
errors-manifest-version = 此版本的 Moriv.AI 無法理解目錄版本 { $version }
# @source 9a789417720c
# @by machine
errors-manifest-url = 目錄中有一個不是網址的下載：{ $url }
# @source 93268d51aaeb
# @by machine
wizard-installer-start-failed = 安裝程式無法啟動：{ $error }
# @source cf033f580256
# @by machine
wizard-no-pair-to-test = 沒有可測試的引擎與模型組合
# @source 02ba96d7d845
# @by machine
wizard-command-failed = 無法準備引擎命令：{ $error }
# @source 56e6f57f1cbc
# @by machine
wizard-verify-failed = 引擎通過了測試，但無法更新其記錄：{ $error }
# @source d30bea318ebe
# @by machine
wizard-lost-paths = 已安裝的路徑遺失；請重新開始
# @source 9ad6a0a55702
# @by machine
wizard-refused-busy = 已有安裝正在進行
# @source 89d6287a7f6b
# @by machine
wizard-refused-empty = 沒有適合此電腦安裝的內容
# @source a60feb514910
# @by machine
wizard-refused-license = 下載前需要先接受供應商的授權條款
# @source c6a74e59820b
# @by machine
wizard-refused-metered = 此連線按流量計費，且下載未經確認
# @source 0567d18e8243
# @by machine
wizard-refused-no-active-pair = 安裝需要引擎和模型，但缺少其中之一
# @source 1c0e18e152be
# @by machine
wizard-install-done = { $has ->
    [engine] 引擎已安裝，正在分析
    [model] 模型已安裝，正在分析
   *[both] 引擎和模型已安裝，正在分析
}
# @source 44bfbbf041fc
# @by machine
wizard-model-downloaded = { $id } 已下載；選擇它並按「使用所選模型」即可切換
# @source 2b987968e8ab
# @by machine
wizard-first-run-title = 設定分析
# @source ff2947f14f04
# @by machine
wizard-first-run-intro = { $has ->
    [both] Moriv.AI 使用 KataGo 覆盤對局。這將為此電腦下載 KataGo 版本和模型，並在使用前進行測試。
    [model] Moriv.AI 使用 KataGo 覆盤對局。這將為現有引擎下載一個模型，並在使用前測試這一組合。
   *[engine] Moriv.AI 使用 KataGo 覆盤對局。這將為此電腦下載 KataGo 版本，並在使用前用現有模型進行測試。
}
# @source e3cf05a5aa7c
# @by machine
wizard-field-engine = 引擎
# @source 33510f2a4839
# @by machine
wizard-field-chosen-for = 選擇依據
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
wizard-detected-nvidia = NVIDIA GPU，計算能力 { $major }.{ $minor }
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
wizard-detected-no-gpu = 沒有受支援的 GPU
# @source a72ee9b792e3
# @by machine
wizard-detected-platform = { $os } { $arch }
# @source 33bad657a489
# @by machine
wizard-checking-newer = 正在檢查目錄中是否有更新的內容…
# @source 9a93e8665cc1
# @by machine
wizard-catalog-refresh-failed = 無法重新整理目錄：{ $message }
# @source 8b578f2c6109
# @by machine
wizard-catalog-fetch-failed = 無法取得目錄：{ $message }
# @source e41c44401134
# @by machine
wizard-engine-catalog-unreadable = 無法讀取引擎目錄
# @source 0ab35a49f728
# @by machine
wizard-fetching-engine-catalog = 正在取得引擎目錄…
# @source 31d047368de2
# @by machine
wizard-no-plan = 目錄中沒有適合此電腦（{ $os } { $arch }）的引擎版本或模型。
# @source 928d3a7c112b
# @by machine
wizard-components-intro = 此版本需要以下函式庫，Moriv.AI 會從其發行者處下載：
# @source 2a0b8f7f5939
# @by machine
wizard-component-row = • { $name }（{ $cached ->
    [yes] 已下載
   *[no] { $size }
}）
# @source 793291bbe2b7
# @by machine
wizard-components-licenses-intro = 它們依發行者的條款散布：
# @source 8a61bced8cbb
# @by machine
wizard-accept-licenses = 我接受這些授權條款
# @source 357c15d3ad50
# @by machine
wizard-metered-warning = 此連線按流量計費。將下載 { $size }。
# @source 9891b93bb2ca
# @by machine
wizard-install-underway-note = 安裝正在進行；進度顯示在視窗的角落。
# @source 3f3683ac4f76
# @by machine
wizard-download = 下載
# @source 10ce9b8cee76
# @by machine
wizard-download-sized = 下載 { $size }
# @source c2a78f238e96
# @by machine
wizard-checking-metered = 正在檢查此連線是否按流量計費…
# @source 539bdf10f921
# @by machine
wizard-choose = 選擇…
# @source 84287036f058
# @by machine
wizard-no-server-how = 此版本不下載引擎。請從 KataGo 自己的發布頁 (github.com/lightvector/KataGo/releases) 取得 KataGo，從 katagotraining.org/networks 取得網路，然後在「引擎與模型」中用 我自己的 KataGo › 瀏覽… 選擇程式，用 模型 › 新增… 選擇網路。
# @source 10c246ce46b8
# @by machine
wizard-no-server-model = KataGo 的網路可在 katagotraining.org/networks 取得；用 新增… 加入你下載的網路。
# @source 4223c2072412
# @by machine
wizard-not-now = 以後再說
# @source cf23c09cc9fa
# @by machine
wizard-try-again = 重試
# @source 5e734703c067
# @by machine
wizard-overlay-name = 引擎安裝
# @source ca81439d0a65
# @by machine
wizard-bundle-setting-up = 正在設定引擎…
# @source 1f0989a88d46
# @by machine
wizard-downloading = { $kind ->
    [model] { $named ->
        [yes] 正在下載模型：{ $name }
       *[no] 正在下載模型
    }
   *[engine] { $named ->
        [yes] 正在下載引擎：{ $name }
       *[no] 正在下載引擎
    }
}
# @source 97356998b184
# @by machine
wizard-installing = { $kind ->
    [model] { $named ->
        [yes] 正在安裝模型：{ $name }
       *[no] 正在安裝模型
    }
   *[engine] { $named ->
        [yes] 正在安裝引擎：{ $name }
       *[no] 正在安裝引擎
    }
}
# @source 39ee215a02ec
# @by machine
wizard-smoke-testing = 正在測試引擎…
# @source 549a4b166e52
# @by machine
wizard-smoke-testing-note = GPU 版本可能會先自行調校，這可能需要幾分鐘。
# @source 254208039a83
# @by machine
wizard-ready = { $has ->
    [engine] 引擎已就緒
    [model] 模型已就緒
   *[both] 引擎和模型已就緒
}
# @source 1f3033a0d012
# @by machine
wizard-step-failed = { $stage ->
    [download] 下載步驟失敗：{ $message }
    [install] 安装步驟失敗：{ $message }
   *[smoke-test] 測試步驟失敗：{ $message }
}
# @source 4d0b26a7fe4c
# @by machine
wizard-canceled = 安裝已取消。已下載的內容會保留。
# @source f2a62900fde3
# @by machine
wizard-engine-not-ready-note = 引擎就緒後即可使用分析。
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
    [yes] 此連線按流量計費。要繼續下載嗎？
   *[no] 此連線按流量計費。要重新下載嗎？
}
# @source 3ea2da0076a5
# @by machine
wizard-retry-sized = { $resumable ->
    [yes] 繼續，最多 { $size }
   *[no] 重新下載，最多 { $size }
}
# @source 2146a3e92da3
# @by machine
wizard-resume = 繼續
# @source b9a354b24f63
# @by machine
wizard-details = 詳細資料
# @source a18d01c6e3f6
# @by machine
wizard-bundle-failed = 無法設定 Moriv.AI 隨附的引擎：{ $error }
