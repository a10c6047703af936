### In-app translation: what the translator overlays report.

# @source 4ed6f81a91ab
# @by machine
translate-error-write = 无法保存翻译：{ $reason }
# @source d04e5943980d
# @by machine
translate-error-damaged = { $path } 无法作为翻译文件读取，也无法移到一旁，因此保持原样
