### Scenes: main, settings
### The names of the display choices: board and stone themes, last-move marks, what the
### candidate markers write and where, and the background presets.

## Board themes (Room: a picker entry)

settings-theme-board-kaya = 비자나무
settings-theme-board-light-wood = 밝은 나무
settings-theme-board-walnut = 호두나무
settings-theme-board-slate = 슬레이트
settings-theme-board-paper = 종이
settings-theme-board-night = 밤

## Stone themes

settings-theme-stone-flat = 평면
settings-theme-stone-worn = 오래 쓴 돌
settings-theme-stone-glossy = 광택
settings-theme-stone-night = 밤

## Last-move marks

settings-theme-last-move-ring = 고리
settings-theme-last-move-corner-flag = 모서리 깃발
settings-theme-last-move-number = 수 번호
settings-theme-last-move-none = 없음

## What a candidate marker writes in one slot

settings-board-field-none = 없음
settings-board-field-score-delta = 집 차이 변화
settings-board-field-winrate-delta = 승률 변화
settings-board-field-score = 집 차이
settings-board-field-winrate = 승률
settings-board-field-visits = 탐색 수
settings-board-field-visit-share = 탐색 비율
settings-board-field-behind-best = 최선과의 차이
settings-board-field-prior = 정책 확률
settings-board-field-rank = 엔진 순위 (R1, R2, …)
settings-board-field-order = 엔진 순위 (0, 1, …)

## The slots of a candidate marker

settings-board-slot-line-1 = 1번째 줄
settings-board-slot-line-2 = 2번째 줄
settings-board-slot-line-3 = 3번째 줄
settings-board-slot-top-left = 왼쪽 위
settings-board-slot-top-right = 오른쪽 위
settings-board-slot-bottom-left = 왼쪽 아래
settings-board-slot-bottom-right = 오른쪽 아래

## Background presets

settings-background-preset-white = 흰색
settings-background-preset-light-gray = 밝은 회색
settings-background-preset-slate = 슬레이트
settings-background-preset-charcoal = 숯색
settings-background-preset-black = 검은색
settings-background-preset-theme-shade = 테마 색조
