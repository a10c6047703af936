### Files dropped on the window.

# @source 04aedfb74226
# @by machine
files-drop-open = 놓으면 { $name }을(를) 엽니다
# @source 0c88dcbbb5b9
# @by machine
files-drop-not-a-record = { $name }은(는) 기보 파일이 아닙니다
# @source 3d198522332b
# @by machine
files-drop-folder = { $name }은(는) 폴더입니다. 열려면 기보 파일을 끌어다 놓으세요
# @source fd12e7a2314d
# @by machine
files-drop-others = { $count ->
    [one] { $name }을(를) 열었습니다. 함께 놓은 다른 파일 하나는 열지 않았습니다
   *[other] { $name }을(를) 열었습니다. 함께 놓은 다른 파일 { $count }개는 열지 않았습니다
}
# @source b3277a27dc6a
# @by machine
files-drop-others-unopened = { $count ->
    [one] 함께 놓은 다른 파일 하나도 열지 않았습니다
   *[other] 함께 놓은 다른 파일 { $count }개도 열지 않았습니다
}
