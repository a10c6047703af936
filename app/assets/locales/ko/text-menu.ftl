## The editing rows at the top of a text box's right-click menu.

# @by machine
board-text-undo = 실행 취소
# @by machine
board-text-cut = 잘라내기
# @by machine
board-text-copy = 복사
# @by machine
board-text-paste = 붙여넣기
# @by machine
board-text-delete = 삭제
# @by machine
board-text-select-all = 모두 선택

# @by machine
board-text-box = 바둑판 위의 글
