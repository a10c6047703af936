### In-app translation: what the translator overlays report.

# @source 4ed6f81a91ab
# @by machine
translate-error-write = 無法儲存翻譯：{ $reason }
# @source d04e5943980d
# @by machine
translate-error-damaged = { $path } 無法當作翻譯檔案讀取，也無法移到一旁，因此保持原樣
