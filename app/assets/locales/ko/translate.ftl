### In-app translation: what the translator overlays report.

# @source 4ed6f81a91ab
# @by machine
translate-error-write = 번역을 저장하지 못했습니다: { $reason }
# @source d04e5943980d
# @by machine
translate-error-damaged = { $path }은(는) 번역 파일로 읽을 수 없고 따로 옮겨 둘 수도 없어서 그대로 두었습니다
