# @source d290245497b2
# @by machine
menu-debug = デバッグ
# @source 2782a50820b6
# @by machine
menu-reset-settings = 設定を削除してすぐに再起動（保存していない作業は失われます）
