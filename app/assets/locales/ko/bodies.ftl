board-comment-title-hint = 이 국면의 이름
board-comment-title-name = 해설 제목
board-comment-note-hint = 이 수에 대한 메모
board-comment-note-name = 해설
board-comment-shortcuts = { $mac ->
    [yes] Esc를 누르면 입력란을 벗어납니다. 입력란에 포커스가 있는 동안 글자 키와 화살표 키는 입력란이 씁니다. ⌘ 글자 단축키는 그대로 쓸 수 있습니다
   *[no] Esc를 누르면 입력란을 벗어납니다. 입력란에 포커스가 있는 동안 글자 키와 화살표 키는 입력란이 씁니다. Ctrl 글자 단축키는 그대로 쓸 수 있습니다
}
board-comment-from-review = 검토에서:
board-players-captures = 따낸 돌 { $count }
board-players-captures-tooltip = 바둑판의 국면까지 이 대국자가 따낸 돌
board-players-clock-periods = { $time } ({ $periods })
board-players-clock-tooltip = 기보에 적힌, 이 대국자의 마지막 수 뒤에 남은 시간입니다. 괄호 안의 숫자는 남은 초읽기 횟수, 또는 캐나다식 초읽기에서 남은 돌 수입니다.
board-players-to-play = 둘 차례
files-layouts-title = 레이아웃
files-layouts-intro = 패널 배치와 표시 옵션을 저장하거나, 레이아웃을 JSON 파일로 주고받습니다.
files-layouts-name = 이름
files-layouts-replace = 저장한 레이아웃 바꾸기
files-layouts-save = 지금 레이아웃 저장
files-layouts-import = 레이아웃 가져오기…
files-layouts-export-current = 지금 레이아웃 내보내기…
files-layouts-none = 저장한 레이아웃이 아직 없습니다.
files-layouts-use = 이 레이아웃 사용
files-layouts-export = 내보내기…
files-layouts-delete = 삭제
files-layouts-deleted = 레이아웃 “{ $name }”을(를) 삭제했습니다
files-layouts-undo = 실행 취소
