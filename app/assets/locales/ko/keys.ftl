
## Key presets: what each one follows

# @source 31382dc9eac4
# @by machine
settings-keys-preset-katrain = KaTrain의 키: 표시와 분석은 글자 키만, 수순 이동은 화살표, 위아래 키로 기보 트리를 오갑니다.
# @source efb6914cd827
# @by machine
settings-keys-preset-sabaki = Sabaki의 키: 위아래 키로 한 수씩, 좌우 키로 변화도를 바꾸고, 나머지는 명령 키나 기능 키입니다.
# @source 8886858212e8
# @by machine
settings-keys-preset-cgoban = KGS 클라이언트의 편집기인 CGoban 3의 키입니다.
# @source e0bf2a06ecde
# @by machine
settings-keys-preset-lizzie = Lizzie의 키: 위아래 키로 한 수씩, 좌우 키로 변화도를 바꾸고, 표시는 글자 키만 씁니다.
# @source 98a3237f83ea
# @by machine
settings-keys-preset-lizzieyzy = LizzieYzy의 키: Lizzie의 화살표에 표시용 고유 글자 키가 더해집니다.
# @source d416ad3d9989
# @by machine
settings-keys-preset-lizgoban = LizGoban의 키: 화살표로 한 수씩, Space로 분석을 멈추고, 표시는 Shift와 글자 키입니다.
# @source 2285fe090e27
# @by machine
settings-keys-preset-q5go = q5Go의 키: 좌우 키로 한 수씩, 위아래 키로 변화도를 바꾸고, Insert로 실전 수순에 돌아갑니다.
# @source 07bf714f9ebb
# @by machine
settings-keys-preset-gogui = GoGui의 키: 명령 키와 화살표로 기보를 오가고, 엔진은 기능 키입니다.
# @source d01632c32a6b
# @by machine
settings-keys-preset-zorv = ZORV의 키: 좌우 키로 한 수씩, 위아래 키로 기보 트리를 오가고, 표시는 Shift와 글자 키입니다. Space로 분석을 시작하고 멈춥니다.
# @source dda8d17af176
# @by machine
settings-keys-preset-ai-sensei = AI Sensei의 키: 좌우 키로 한 수씩, Shift와 화살표로 실수와 변화도로 가고, 표시는 Shift와 글자 키입니다.

# @source 4321d46835f9
# @by machine
key-name-left = 왼쪽
# @source f021f44f2455
# @by machine
key-name-right = 오른쪽
# @source 3c29a38b8a41
# @by machine
key-name-up = 위
# @source 8f1b944b400b
# @by machine
key-name-down = 아래
# @source 079b69f65535
# @by machine
key-name-escape = Esc
# @source b7cd1492a11e
# @by machine
key-name-tab = Tab
# @source bb57226f2658
# @by machine
key-name-backspace = Backspace
# @source ca78c828b795
# @by machine
key-name-enter = Enter
# @source 5358bf2eef0c
# @by machine
key-name-space = 스페이스
# @source a76d77e66f2b
# @by machine
key-name-insert = Insert
# @source fdc47e69a185
# @by machine
key-name-delete = Delete
# @source 6aba5f5ecbb4
# @by machine
key-name-home = Home
# @source cb3b68b88902
# @by machine
key-name-end = End
# @source 46b82251e2d7
# @by machine
key-name-page-up = PgUp
# @source 61b0d4401ac3
# @by machine
key-name-page-down = PgDn
# @source b514f9d44680
# @by machine
key-name-ctrl = Ctrl
# @source b8e217228154
# @by machine
key-name-alt = Alt
# @source 994ed2e01467
# @by machine
key-name-shift = Shift
# @source 817d1d8cf6c8
# @by machine
key-name-option = Option
# @source cefc931efd38
# @by machine
key-name-cmd = Cmd
# @source 7e613204e780
# @by machine
key-name-plus = 플러스
