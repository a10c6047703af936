# @source 249748ed2d46
# @by machine
files-dialog-open-title = 열기
# @source d440e7833387
# @by machine
files-dialog-save-title = 저장
# @source 77d732d0b3dc
# @by machine
files-dialog-save-as-title = 다른 이름으로 저장
# @source 62c677a4b3c4
# @by machine
files-dialog-save-without-analysis-title = 분석 없이 저장
# @source 9bed089c79ad
# @by machine
files-dialog-up = 위로
# @source 976865586e82
# @by machine
files-dialog-folder = 폴더
# @source 020e2130cf64
# @by machine
files-dialog-entries = 파일
# @source 9114ad16af7c
# @by machine
files-dialog-name = 이름
# @source 8f0b999fd7e9
# @by machine
files-dialog-type = 종류
# @source 2024e0f231eb
# @by machine
files-dialog-open = 열기
# @source dae10b8bf018
# @by machine
files-dialog-save = 저장
# @source 93624a66ab75
# @by machine
files-dialog-cancel = 취소
# @source 638fbd0ad3a4
# @by machine
files-dialog-replace-title = 파일을 바꿀까요?
# @source fbe7acc3e0c7
# @by machine
files-dialog-replace-text = { $name }이(가) 이미 있습니다. 바꿀까요?
# @source 59fba5e239bb
# @by machine
files-dialog-replace = 바꾸기
# @source 2a726539f302
# @by machine
files-dialog-no-runtime = 백그라운드 작업이 돌고 있지 않아 파일을 쓸 수 없습니다.
# @source 989c8beee6c2
# @by machine
files-find-bar = 찾기 막대
# @source 4b45eae0fb12
# @by machine
files-find-hint = 해설, 이름, 수에서 찾기
# @source 6b046eefbadd
# @by machine
files-find-position = { $at }/{ $total }
# @source 45f51093960c
# @by machine
files-find-none = 찾은 결과 없음
# @source 1d309d046300
# @by machine
files-find-previous = 이전 결과 (Shift+Enter)
# @source 778d4a9282b3
# @by machine
files-find-next = 다음 결과 (Enter)
# @source eaf469ea5068
# @by machine
files-find-close = 닫기 (Esc)
