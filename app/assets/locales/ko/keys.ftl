
## Key presets: what each one follows

settings-keys-preset-katrain = KaTrain의 키: 표시와 분석은 글자 키만, 수순 이동은 화살표, 위아래 키로 기보 트리를 오갑니다.
settings-keys-preset-sabaki = Sabaki의 키: 위아래 키로 한 수씩, 좌우 키로 변화도를 바꾸고, 나머지는 명령 키나 기능 키입니다.
settings-keys-preset-cgoban = KGS 클라이언트의 편집기인 CGoban 3의 키입니다.
settings-keys-preset-lizzie = Lizzie의 키: 위아래 키로 한 수씩, 좌우 키로 변화도를 바꾸고, 표시는 글자 키만 씁니다.
settings-keys-preset-lizzieyzy = LizzieYzy의 키: Lizzie의 화살표에 표시용 고유 글자 키가 더해집니다.
settings-keys-preset-lizgoban = LizGoban의 키: 화살표로 한 수씩, Space로 분석을 멈추고, 표시는 Shift와 글자 키입니다.
settings-keys-preset-q5go = q5Go의 키: 좌우 키로 한 수씩, 위아래 키로 변화도를 바꾸고, Insert로 실전 수순에 돌아갑니다.
settings-keys-preset-gogui = GoGui의 키: 명령 키와 화살표로 기보를 오가고, 엔진은 기능 키입니다.
settings-keys-preset-zorv = ZORV의 키: 좌우 키로 한 수씩, 위아래 키로 기보 트리를 오가고, 표시는 Shift와 글자 키입니다. Space로 분석을 시작하고 멈춥니다.
settings-keys-preset-ai-sensei = AI Sensei의 키: 좌우 키로 한 수씩, Shift와 화살표로 실수와 변화도로 가고, 표시는 Shift와 글자 키입니다.
