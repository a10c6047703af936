# @source d290245497b2
# @by machine
menu-debug = 偵錯
# @source 2782a50820b6
# @by machine
menu-reset-settings = 刪除設定並立即重新啟動，捨棄尚未儲存的工作
