
## Key presets: what each one follows

settings-keys-preset-katrain = KaTrain のキー: 表示と解析は英字キーのみ、手順の移動は矢印キー、上下キーで棋譜ツリーを移動します。
settings-keys-preset-sabaki = Sabaki のキー: 上下キーで一手ずつ進み、左右キーで変化を切り替え、その他はコマンドキーかファンクションキーです。
settings-keys-preset-cgoban = KGS のクライアント CGoban 3 の編集画面のキーです。
settings-keys-preset-lizzie = Lizzie のキー: 上下キーで一手ずつ進み、左右キーで変化を切り替え、表示は英字キーのみです。
settings-keys-preset-lizzieyzy = LizzieYzy のキー: Lizzie の矢印キーに、表示用の独自の英字キーが加わります。
settings-keys-preset-lizgoban = LizGoban のキー: 矢印キーで一手ずつ進み、スペースで解析を一時停止し、表示は Shift と英字キーです。
settings-keys-preset-q5go = q5Go のキー: 左右キーで一手ずつ進み、上下キーで変化を切り替え、Insert で本譜に戻ります。
settings-keys-preset-gogui = GoGui のキー: コマンドキーと矢印キーで棋譜を移動し、エンジンはファンクションキーです。
settings-keys-preset-zorv = ZORV のキー: 左右キーで一手ずつ進み、上下キーで棋譜ツリーを移動し、表示は Shift と英字キーです。スペースで解析を開始・停止します。
settings-keys-preset-ai-sensei = AI Sensei のキー: 左右キーで一手ずつ進み、Shift と矢印キーで悪手や変化へ移り、表示は Shift と英字キーです。
