### Open documents: titles, loading, saving and the questions that guard unsaved work.

## Titles

# @source 8bacdb7c67c9
# @by machine
files-title = { $kind ->
    [untitled] 제목 없음
    [imported] { $name } · 가져옴
    [server] { $server }: { $black } 대 { $white } · 가져옴
    [pasted] 붙여 넣은 기보 · 가져옴
   *[file] { $name }
}
# @source 5798bd7240e7
# @by machine
files-window-title = { $modified ->
    [yes] *{ $document } — Moriv.AI
   *[no] { $document } — Moriv.AI
}
# @source 0610c80b36c9
# @by machine
files-bar-title = { $document }{ $modified ->
    [yes] { " •" }
   *[no] {""}
}

## Loading

# @source 17b29b15a57f
# @by machine
files-read-with-warnings = 경고와 함께 읽었습니다: { $warnings }
# @source 10245857da8d
# @by machine
files-warnings-more = 경고 { $count }개 더
# @source 82c1333720a4
# @by machine
files-read-failed = { $path }을(를) 읽을 수 없습니다: { $error }
# @source 052ceb963d3f
# @by machine
files-warning-more-games = 파일에 기보가 { $count }개 더 있지만 첫 기보만 불러왔습니다
# @source 2255be541a95
# @by machine
files-warning-analysis-one = { $move_number }수의 분석을 읽을 수 없습니다: { $error }
# @source c749ff6fe72f
# @by machine
files-warning-analysis-many = { $count }수의 분석을 읽을 수 없습니다 (처음은 { $move_number }수: { $error })
# @source 270119597819
# @by machine
files-warning-off-board = 기보의 판 크기 밖에 있는 수가 { $count }개 있습니다. 남겨 두었지만 표시되지 않습니다
# @source 99448d7e5899
# @by machine
files-warning-impossible-size = { $source ->
    [import] { $format } 기보 { $line }번째 줄의 판 크기 { $value }에 맞는 판이 없습니다. 19×19로 읽고 그렇게 저장합니다
   *[sgf] 판 크기 SZ[{ $value }]에 맞는 판이 없습니다. 19×19로 읽고 그렇게 저장합니다
}
# @source 1865fa1ec67f
# @by machine
files-warning-unknown-charset = 기보가 지정한 문자 집합 { $label }은(는) 프로그램이 알지 못합니다. { $used }(으)로 읽었습니다
# @source 6f42b1edb887
# @by machine
files-warning-not-utf8 = { $which ->
    [players] 대국자 이름에 UTF-8이 아닌 바이트가 있었습니다. �로 표시하고 그렇게 저장합니다
    [fields] { $fields }에 UTF-8이 아닌 바이트가 있었습니다. �로 표시하고 그렇게 저장합니다
   *[record] 기보에 UTF-8이 아닌 바이트가 있었습니다. �로 표시하고 그렇게 저장합니다
}
# @source 1c12c9628e5e
# @by machine
files-warning-nul-dropped = { $which ->
    [fields] { $fields }에 NUL 바이트가 { $count }개 있어 없앴습니다 ({ $line }번째 줄)
   *[record] 기보에 NUL 바이트가 { $count }개 있어 없앴습니다 ({ $line }번째 줄)
}
# @source 354376eac61e
# @by machine
files-warning-moves-left-out = 판 밖에 있는 수 { $count }개를 뺐습니다 (첫 수는 { $line }번째 줄)
# @source 152e6c1f0154
# @by machine
files-warning-points-off-board = 기보의 판 크기 밖에 있는 배치 돌이나 표시가 { $count }개 있습니다. 남겨 두었지만 표시되지 않습니다
# @source e333d56ff400
# @by machine
files-save-not-utf8 = { $fields }에 UTF-8이 아닌 바이트가 있습니다({ $count }개 항목). 저장한 파일에서는 그 자리가 �로 바뀝니다
# @source 0645c0d739f9
# @by machine
files-save-field-name = { $field }({ $key })
# @source ec7e4bf16aaf
# @by machine
files-no-games = 파일에 기보가 없습니다
# @source 70ad9e0c7143
# @by machine
files-load-failed = { $kind ->
    [no-games] { $path }을(를) 불러올 수 없습니다: 파일에 기보가 없습니다
    [unterminated] { $path }을(를) 불러올 수 없습니다: { $line }번째 줄에서 연 괄호가 닫히지 않았습니다
    [not-go] { $path }을(를) 불러올 수 없습니다: 바둑이 아닌 다른 게임의 기록입니다
    [too-large] { $path }을(를) 불러올 수 없습니다: 판이 { $max }×{ $max }보다 큽니다
    [empty] { $path }을(를) 불러올 수 없습니다: { $format } 기보에 수도 흑 대국자 이름도 없습니다
    [too-few-lines] { $path }을(를) 불러올 수 없습니다: { $format } 기보의 머리글이 { $found }줄이지만 { $needed }줄이 필요합니다
    [not-text] { $path }을(를) 불러올 수 없습니다: 기보가 아닙니다
   *[unreadable] { $path }을(를) 불러올 수 없습니다: { $error }
}
# @source 17cd868d4cb5
# @by machine
files-load-reason = { $kind ->
    [no-games] 파일에 기보가 없습니다
    [unterminated] { $line }번째 줄에서 연 괄호가 닫히지 않았습니다
    [not-go] 바둑이 아닌 다른 게임의 기록입니다
    [too-large] 판이 { $max }×{ $max }보다 큽니다
    [empty] { $format } 기보에 수도 흑 대국자 이름도 없습니다
    [too-few-lines] { $format } 기보의 머리글이 { $found }줄이지만 { $needed }줄이 필요합니다
    [not-text] 기보가 아닙니다
   *[unreadable] { $error }
}

## Saving

# @source 8f7092beea5b
# @by machine
files-saved = { $path }을(를) 저장했습니다
# @source d30250d1103d
# @by machine
files-save-failed = { $path }을(를) 저장할 수 없습니다: { $error }
# @source 4e722d0212fe
# @by machine
files-save-as = 다른 이름으로 저장…
# @source e82d4f404e12
# @by machine
files-saved-missed = { $missed ->
    [edits] { $path }을(를) 저장했지만, 쓰는 동안 한 편집은 파일에 들어가지 않았습니다
   *[analysis] { $path }을(를) 저장했지만, 쓰는 동안 도착한 분석은 파일에 들어가지 않았습니다
}
# @source 3366842f5d57
# @by machine
files-save-again = 다시 저장
# @source b08fd5fb08c3
# @by machine
files-settings-save-failed = 설정을 저장할 수 없습니다: { $error }
# @source 864a1b8c2817
# @by machine
files-settings-too-large = 설정이 4 MiB를 넘어 다음 시작 때 읽을 수 없습니다. 파일은 이전 내용을 그대로 유지합니다

## Unsaved work

# @source 2168dad88e64
# @by machine
files-quit-title = 저장하지 않은 변경
# @source d10097d30abd
# @by machine
files-quit-save = 저장하고 종료
# @source 748d131c81a9
# @by machine
files-quit-discard = 버리고 종료
# @source 886b517426ca
# @by machine
files-quit-cancel = 취소
# @source 8c5e62e9902a
# @by machine
files-quit-saving = 저장하는 중…
# @source a0b950d382ff
# @by machine
files-unsaved-edits = 이 기보에는 저장하지 않은 변경이 있습니다.
# @source 91dbd3c39940
# @by machine
files-unsaved-edits-and-analysis = 이 기보에는 저장하지 않은 변경과 분석이 있습니다.
# @source f3035820f056
# @by machine
files-unsaved-analysis = 이 기보에는 저장하지 않은 분석이 있습니다.
# @source 28a0f1be1309
# @by machine
files-unsaved-nothing = 이 기보는 모두 저장되어 있습니다.
# @source 719cd18867c3
# @by machine
files-engine-failed = 엔진을 시작하지 못했습니다: { $message }
# @source 3a3dd17790f8
# @by machine
files-saved-without-analysis = { $path }을(를) 분석 없이 저장했습니다
# @source d013d6ba271f
# @by machine
files-save-without-analysis-failed = { $path }을(를) 분석 없이 저장할 수 없습니다: { $error }

# @source bae9eeba7f5d
# @by machine
files-loading-record = { $name } 여는 중…

## Records taken in from another format or from the clipboard
# @source 96a7288ff949
# @by machine
files-pasted = 클립보드에서 SGF를 붙여넣었습니다
# @source 23c35ce53423
# @by machine
files-pasted-with-warnings = 클립보드에서 SGF를 경고와 함께 붙여넣었습니다: { $warnings }
# @source 809f0fb9f539
# @by machine
files-paste-imported = 클립보드에서 { $format } 기보를 가져왔습니다. 저장할 때 .sgf 경로를 묻습니다
# @source 1e7829486fd2
# @by machine
files-paste-imported-with-warnings = 클립보드에서 { $format } 기보를 경고와 함께 가져왔습니다: { $warnings }. 저장할 때 .sgf 경로를 묻습니다
# @source 827d2981af0c
# @by machine
files-imported = { $name } 파일을 가져왔습니다. 저장할 때 .sgf 경로를 묻습니다
