### In-app translation: what the translator overlays report.

# @source 4ed6f81a91ab
# @by machine
translate-error-write = 翻訳を保存できませんでした: { $reason }
# @source d04e5943980d
# @by machine
translate-error-damaged = { $path } は翻訳ファイルとして読めず、退避もできなかったため、そのまま残しています
