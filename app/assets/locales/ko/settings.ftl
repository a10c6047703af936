### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

# @source 219b544cb0f0
# @by machine
settings-theme-board-kaya = 비자나무
# @source 9bdbf05fe25b
# @by machine
settings-theme-board-light-wood = 밝은 나무
# @source fbd128d7e3bb
# @by machine
settings-theme-board-walnut = 호두나무
# @source 8e71a3984282
# @by machine
settings-theme-board-slate = 슬레이트
# @source e3415bdb015a
# @by machine
settings-theme-board-paper = 종이
# @source 1d7027196bc6
# @by machine
settings-theme-board-night = 밤

## Stone themes

# @source 48643738c995
# @by machine
settings-theme-stone-flat = 평면
# @source 8345bcd2b2c1
# @by machine
settings-theme-stone-worn = 오래 쓴 돌
# @source 5074a8717b51
# @by machine
settings-theme-stone-glossy = 광택
# @source b732eacce824
# @by machine
settings-theme-stone-night = 밤

## Last-move marks

# @source 29cb6eb86421
# @by machine
settings-theme-last-move-ring = 고리
# @source d71dd619f23a
# @by machine
settings-theme-last-move-corner-flag = 모서리 깃발
# @source 988464ac27ed
# @by machine
settings-theme-last-move-number = 수 번호
# @source b68e3e4cc1e7
# @by machine
settings-theme-last-move-none = 없음

## What a candidate marker writes in one slot

# @source 9f0e69a2d457
# @by machine
settings-board-field-none = 없음
# @source 01190c02cfe6
# @by machine
settings-board-field-score-delta = 집 차이 변화
# @source c6370ca915d6
# @by machine
settings-board-field-winrate-delta = 승률 변화
# @source a78ab9dea6c2
# @by machine
settings-board-field-score = 집 차이
# @source 030bca39fa76
# @by machine
settings-board-field-winrate = 승률
# @source 67694b4efd6f
# @by machine
settings-board-field-visits = 탐색 수
# @source f4f0479a285a
# @by machine
settings-board-field-visit-share = 탐색 비율
# @source 7c8eca23ebb9
# @by machine
settings-board-field-behind-best = 최선과의 차이
# @source bc4557d43857
# @by machine
settings-board-field-prior = 정책 확률
# @source 18b4eebf0ebb
# @by machine
settings-board-field-rank = 엔진 순위 (R1, R2, …)
# @source 9497526c3e6b
# @by machine
settings-board-field-order = 엔진 순위 (0, 1, …)

## The slots of a candidate marker

# @source f20697beeef4
# @by machine
settings-board-slot-line-1 = 1번째 줄
# @source ad43a37aae4a
# @by machine
settings-board-slot-line-2 = 2번째 줄
# @source 3d13f9e00c00
# @by machine
settings-board-slot-line-3 = 3번째 줄
# @source 2f5ee52a7405
# @by machine
settings-board-slot-top-left = 왼쪽 위
# @source 28c038b3606d
# @by machine
settings-board-slot-top-right = 오른쪽 위
# @source b6e9c1c71e47
# @by machine
settings-board-slot-bottom-left = 왼쪽 아래
# @source 45ab1aa28d78
# @by machine
settings-board-slot-bottom-right = 오른쪽 아래

## Background presets

# @source b64d58ee9f6b
# @by machine
settings-background-preset-white = 흰색
# @source b5a193692153
# @by machine
settings-background-preset-light-gray = 밝은 회색
# @source 468fa0afc0c9
# @by machine
settings-background-preset-slate = 슬레이트
# @source 022f20081ca2
# @by machine
settings-background-preset-charcoal = 숯색
# @source 7eeb2c1e2194
# @by machine
settings-background-preset-black = 검은색
# @source cf47fc65510f
# @by machine
settings-background-preset-theme-shade = 테마 색조
