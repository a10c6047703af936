## The editing rows at the top of a text box's right-click menu.

# @source 042919bc367a
# @by machine
board-text-undo = 실행 취소
# @source b63546bba2a1
# @by machine
board-text-cut = 잘라내기
# @source df5fa04b2754
# @by machine
board-text-copy = 복사
# @source 8ceda6bd978f
# @by machine
board-text-paste = 붙여넣기
# @source 93fc1440504f
# @by machine
board-text-delete = 삭제
# @source d6b8c0b0b89e
# @by machine
board-text-select-all = 모두 선택

# @source 5968b3f764d3
# @by machine
board-text-box = 바둑판 위의 글
