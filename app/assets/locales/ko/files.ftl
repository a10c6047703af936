### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

files-title = { $kind ->
    [untitled] 제목 없음
    [imported] { $name } · 가져옴
    [server] { $server }: { $black } 대 { $white } · 가져옴
    [pasted] 붙여 넣은 기보 · 가져옴
   *[file] { $name }
}
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

files-read-with-warnings = 경고와 함께 읽었습니다: { $warnings }
files-warnings-more = 경고 { $count }개 더
files-read-failed = { $path }을(를) 읽을 수 없습니다: { $error }
files-warning-more-games = 파일에 기보가 { $count }개 더 있지만 첫 기보만 불러왔습니다
files-warning-analysis-one = { $move_number }수의 분석을 읽을 수 없습니다: { $error }
files-warning-analysis-many = { $count }수의 분석을 읽을 수 없습니다 (처음은 { $move_number }수: { $error })
files-no-games = 파일에 기보가 없습니다
files-load-failed = { $kind ->
    [no-games] { $path }을(를) 불러올 수 없습니다: 파일에 기보가 없습니다
    [unterminated] { $path }을(를) 불러올 수 없습니다: { $line }번째 줄에서 연 괄호가 닫히지 않았습니다
    [not-go] { $path }을(를) 불러올 수 없습니다: 바둑이 아닌 다른 게임의 기록입니다
    [too-large] { $path }을(를) 불러올 수 없습니다: 판이 { $max }×{ $max }보다 큽니다
    [empty] { $path }을(를) 불러올 수 없습니다: { $format } 기보에 머리글도 수도 없습니다
    [too-few-lines] { $path }을(를) 불러올 수 없습니다: { $format } 기보의 머리글이 { $found }줄이지만 { $needed }줄이 필요합니다
   *[unreadable] { $path }을(를) 불러올 수 없습니다: { $error }
}

## Saving

files-saved = { $path }을(를) 저장했습니다
files-save-failed = { $path }을(를) 저장할 수 없습니다: { $error }
files-save-as = 다른 이름으로 저장…
files-saved-missed = { $missed ->
    [edits] { $path }을(를) 저장했지만, 쓰는 동안 한 편집은 파일에 들어가지 않았습니다
   *[analysis] { $path }을(를) 저장했지만, 쓰는 동안 도착한 분석은 파일에 들어가지 않았습니다
}
files-save-again = 다시 저장
files-settings-save-failed = 설정을 저장할 수 없습니다: { $error }

## Unsaved work

files-quit-title = 저장하지 않은 변경
files-quit-save = 저장하고 종료
files-quit-discard = 버리고 종료
files-quit-cancel = 취소
files-quit-saving = 저장하는 중…
files-unsaved-edits = 이 기보에는 저장하지 않은 변경이 있습니다.
files-unsaved-edits-and-analysis = 이 기보에는 저장하지 않은 변경과 분석이 있습니다.
files-unsaved-analysis = 이 기보에는 저장하지 않은 분석이 있습니다.
files-unsaved-nothing = 이 기보는 모두 저장되어 있습니다.
files-engine-failed = 엔진을 시작하지 못했습니다: { $message }
files-saved-without-analysis = { $path }을(를) 분석 없이 저장했습니다
files-save-without-analysis-failed = { $path }을(를) 분석 없이 저장할 수 없습니다: { $error }

files-loading-record = { $name } 여는 중…
