# @source 0ee6a662b9f7
# @by machine
files-browser-open = 열기
# @source 7227cad1d529
# @by machine
files-browser-choose = 선택
# @source aabc4e862137
# @by machine
files-browser-cancel = 취소
# @source 60e804974658
# @by machine
files-browser-reading = 읽는 중…
# @source 99de7dad97fc
# @by machine
files-browser-not-a-model = KataGo 모델이 아닙니다
# @source 51d5ba7cab9f
# @by machine
files-listing-failed = 이 폴더를 읽을 수 없습니다: { $error }
# @source d2ed30a0e034
# @by machine
files-places-recent = 최근
# @source 7fe1f4b5554e
# @by machine
files-places-system = 시스템
# @source c99f99eeb74a
# @by machine
files-places-drives = 드라이브
# @source 7bb421ea0988
# @by machine
files-place-computer = 컴퓨터
# @source c4f03b09d095
# @by machine
files-place-home = 홈
# @source da4ee97b110d
# @by machine
files-place-desktop = 바탕 화면
# @source 59b715633d55
# @by machine
files-place-documents = 문서
# @source fc53ad9c2a54
# @by machine
files-place-downloads = 다운로드
# @source b560b97a18f0
# @by machine
files-place-music = 음악
# @source f0756689dd77
# @by machine
files-place-pictures = 사진
# @source 1d0be85a3282
# @by machine
files-place-videos = 동영상
# @source 33faa79d255e
# @by machine
files-browser-cell-not-a-model = 모델 아님
# @source 5a5c615948dc
# @by machine
files-browser-cell-not-a-record = 기보 아님
# @source c08c9ca540c9
# @by machine
files-browser-cell-unreadable = 읽을 수 없음
# @source bf71641796b8
# @by machine
files-browser-cell-too-large = 너무 큼
# @source b23ebe818bf1
# @by machine
files-preview-unreadable = 읽을 수 없습니다
# @source 653489abf7fe
# @by machine
files-preview-io = 읽을 수 없습니다: { $error }
# @source 060bf1dbb0f4
# @by machine
files-browser-title-executable = KataGo 실행 파일 선택
# @source e50c867fc020
# @by machine
files-browser-title-model = KataGo 모델 선택
# @source d580a2368d5a
# @by machine
files-browser-title-record = 기보 열기
# @source a454d2c70120
# @by machine
files-browser-path = 폴더 경로
# @source f222a8a3c077
# @by machine
files-browser-katago-only = “katago”가 들어간 이름만
# @source d7b686576372
# @by machine
files-browser-settings = 탐색기 설정
# @source 13a5e4174a2e
# @by machine
files-browser-show-hidden = 숨김 파일 보기
# @source ed1152e8a53a
# @by machine
files-browser-thumbnail-size = 미리보기 크기
# @source 55b9ab010c8f
# @by machine
files-browser-loading = 폴더를 읽는 중…
# @source 87976b1b7659
# @by machine
files-path-missing = 그런 파일이나 폴더가 없습니다
# @source b209ad5313a5
# @by machine
files-path-unusable = 이 선택 창에서 쓸 수 없는 파일입니다
# @source 995824c5b895
# @by machine
files-column-name = 이름
# @source 78566831e55d
# @by machine
files-column-size = 크기
# @source cfa5ebaab0fc
# @by machine
files-column-black = 흑
# @source cfac49103d61
# @by machine
files-column-white = 백
# @source 0a7bb6c8e2c5
# @by machine
files-column-result = 결과
# @source 75190e4f73a8
# @by machine
files-column-date = 날짜
# @source d66797dfefe9
# @by machine
files-column-network = 구조
# @source 4eb97d6349d2
# @by machine
files-column-modified = 수정한 날짜
# @source 6067c46b36df
# @by machine
files-browser-player = { $name } { $rank }
# @source 6ad1cde41caa
# @by machine
files-browser-network = { $blocks } × { $channels }
# @source a4f8963a3c09
# @by machine
files-browser-back = 뒤로
    .tooltip = 뒤로 (Alt+←)
# @source 27a61c4afd11
# @by machine
files-browser-forward = 앞으로
    .tooltip = 앞으로 (Alt+→)
# @source 3e933b16b86a
# @by machine
files-browser-up = 위로
    .tooltip = 위로 (Backspace)
# @source 7034e9513bfa
# @by machine
files-browser-refresh = 새로 고침
# @source 1407e56fe09e
# @by machine
files-browser-view-list = 목록
# @source 97319f05f4fb
# @by machine
files-browser-view-thumbnails = 미리보기
# @source f7b63752a126
# @by machine
files-browser-filter-format = 형식으로 거르기
# @source 094c944a571a
# @by machine
files-browser-format = 형식
# @source 7d55d54c623c
# @by machine
files-browser-format-any = 모든 파일
# @source 8682f6ff1ff5
# @by machine
files-browser-search = 검색
# @source 1264ed1d5411
# @by machine
files-details-komi = 덤 { $komi }
# @source 4e0e4044694a
# @by machine
files-details-handicap = 접바둑 { $stones }점
# @source 176041fd2254
# @by machine
files-details-size = { $width }×{ $height }
# @source 771e8bcab63e
# @by machine
files-details-model-format = 형식 v{ $version }
# @source c2168ef54824
# @by machine
files-details-too-large = { $size }, 너무 커서 미리 볼 수 없습니다
# @source 34d256c04c04
# @by machine
files-details-final-position = { $name }의 최종 국면
