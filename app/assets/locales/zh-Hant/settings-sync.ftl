menu-debug = 偵錯
menu-reset-settings = 刪除設定並立即重新啟動，捨棄尚未儲存的工作
