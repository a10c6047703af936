menu-debug = デバッグ
menu-reset-settings = 設定を削除してすぐに再起動（保存していない作業は失われます）
