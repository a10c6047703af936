# @source 98c7314906a2
# @by machine
board-comment-title-hint = 이 국면의 이름
# @source 7e80492e3ebd
# @by machine
board-comment-title-name = 해설 제목
# @source 03bb9d789206
# @by machine
board-comment-note-hint = 이 수에 대한 메모
# @source 14e6e182ebc8
# @by machine
board-comment-cut = { $cut ->
       *[other] 주석에는 텍스트를 { $limit }바이트까지 넣을 수 있습니다. 들어가지 않은 { $cut }자는 빠졌습니다.
    }
# @source 7927fa3db036
# @by machine
board-comment-partial = { $hidden ->
       *[other] 이 주석은 칸에 다 들어가지 않습니다. 처음 { $limit }바이트를 보여 주며 바꿀 수는 없습니다. 나머지 { $hidden }자는 기보에 그대로 남습니다.
    }
# @source 27776c527b03
# @by machine
board-comment-note-name = 해설
# @source 07bc6fa0d21b
# @by machine
board-comment-shortcuts = { $mac ->
    [yes] Esc를 누르면 입력란을 벗어납니다. 입력란에 포커스가 있는 동안 글자 키와 화살표 키는 입력란이 씁니다. ⌘ 글자 단축키는 그대로 쓸 수 있습니다
   *[no] Esc를 누르면 입력란을 벗어납니다. 입력란에 포커스가 있는 동안 글자 키와 화살표 키는 입력란이 씁니다. Ctrl 글자 단축키는 그대로 쓸 수 있습니다
}
# @source 30fa1b5f06c5
# @by machine
board-comment-from-review = 검토에서:
# @source 1b4226fc1359
# @by machine
board-players-captures = 따낸 돌 { $count }
# @source f543030a275d
# @by machine
board-players-captures-tooltip = 바둑판의 국면까지 이 대국자가 따낸 돌
# @source cc06246e0224
# @by machine
board-players-clock-periods = { $time } ({ $periods })
# @source 2e15727dcdd2
# @by machine
board-players-clock-tooltip = 기보에 적힌, 이 대국자의 마지막 수 뒤에 남은 시간입니다. 괄호 안의 숫자는 남은 초읽기 횟수, 또는 캐나다식 초읽기에서 남은 돌 수입니다.
# @source e132de21e66f
# @by machine
board-players-to-play = 둘 차례
# @source d3d00eb9b46c
# @by machine
files-layouts-title = 레이아웃
# @source 4e0fca992037
# @by machine
files-layouts-intro = 패널 배치와 표시 옵션을 저장하거나, 레이아웃을 JSON 파일로 주고받습니다.
# @source c22ad65615fe
# @by machine
files-layouts-name = 이름
# @source eac7c24619de
# @by machine
files-layouts-replace = 저장한 레이아웃 바꾸기
# @source 464982f5d0d3
# @by machine
files-layouts-save = 지금 레이아웃 저장
# @source fab85fef3683
# @by machine
files-layouts-import = 레이아웃 가져오기…
# @source 3b9da1f72091
# @by machine
files-layouts-export-current = 지금 레이아웃 내보내기…
# @source 3c24178f9b2a
# @by machine
files-layouts-none = 저장한 레이아웃이 아직 없습니다.
# @source 4bc58a4b6e5d
# @by machine
files-layouts-use = 이 레이아웃 사용
# @source 16e85d70be78
# @by machine
files-layouts-export = 내보내기…
# @source e46cc2bdd1a6
# @by machine
files-layouts-delete = 삭제
# @source d233f8719429
# @by machine
files-layouts-deleted = 레이아웃 “{ $name }”을(를) 삭제했습니다
# @source 71903c7cf272
# @by machine
files-layouts-undo = 실행 취소
