### Scenes: translate
### The Help Translate window: the language and filter pickers, the message list, the editor
### pane with its checks, and the foot with the folder, Reload, Reset and Submit.

# @source dd7e90416988
# @by machine
translate-title = 번역 돕기
# @source dad0a5c7d405
# @by machine
translate-language = 언어
# @source f1d63e93dec9
# @by machine
translate-new-language = 새 언어…
# @source b7ad8b68d54b
# @by machine
translate-show = 표시
# @source 2814f2e6319d
# @by machine
translate-search = 검색
# @source 7548c9752218
# @by machine
translate-filter-all = 전체
# @source b8ad768b0f21
# @by machine
translate-filter-missing = 번역 안 됨
# @source 546ee4cea62d
# @by machine
translate-filter-edited = 편집됨
# @source 97f8ba19ee7c
# @by machine
translate-filter-unsubmitted = 아직 제출 안 됨
# @source 8dbc2f11c6e5
# @by machine
translate-filter-stale = 번역 후 영어가 바뀜
# @source d9d658d09433
# @by machine
translate-new-language-tag = 언어 코드(ko 또는 pt-BR 등)
# @source 70037f639b07
# @by machine
translate-new-language-start = 시작
# @source cc094fc7ab87
# @by machine
translate-error-tag = 언어 코드가 아닙니다. ko, de, pt-BR 같은 코드를 써 보세요.
# @source 883317db9964
# @by machine
translate-counts = { $total ->
       *[other] 메시지 { $total }개
    }, 번역 안 됨 { $missing }, 편집됨 { $edited }, 아직 제출 안 됨 { $unsubmitted }
# @source 45c8314b854c
# @by machine
translate-unmatched = { $count ->
       *[other] { $file }의 메시지 { $count }개는 프로그램의 어떤 메시지와도 맞지 않아 쓰이지 않습니다: { $names }
    }
# @source 5291497a3912
# @by machine
translate-stale = 이 번역 후에 영어가 바뀌었습니다
# @source 581717161ea6
# @by machine
translate-edited = 여기서 편집함
# @source 4c48a5810e96
# @by machine
translate-none-selected = 위에서 메시지를 골라 번역하세요.
# @source 474851592129
# @by machine
translate-location = { $file } · { $scenes }
# @source e001da38e1c5
# @by machine
translate-location-file = { $file }
# @source e22293d1760b
# @by machine
translate-english = 영어
# @source 60834a9278d5
# @by machine
translate-save = 저장
# @source df172e66f736
# @by machine
translate-revert = 기본 번역으로 되돌리기
# @source e35a6136dd2f
# @by machine
translate-error-empty = 번역이 비어 있습니다.
# @source d8fd675ad6ef
# @by machine
translate-error-parse = 이 텍스트를 읽을 수 없습니다. 모든 {"{"}에 {"}"}가 있는지 확인하세요.
# @source 4978662e52e4
# @by machine
translate-error-missing-variables = 번역에 { $names }이(가) 빠졌습니다. 영어와 같은 자리 표시자를 쓰세요.
# @source cdbe942be17f
# @by machine
translate-error-extra-variables = 영어에는 { $names }이(가) 없습니다. 영어와 같은 자리 표시자를 쓰세요.
# @source 2ed7187cb119
# @by machine
translate-error-missing-attributes = { $names }도 채우세요.
# @source b0ca93661d98
# @by machine
translate-error-extra-attributes = 영어에는 { $names }이(가) 없습니다.
# @source 4395670b0bf8
# @by machine
translate-name = 이름(선택)
# @source c7d64138c52e
# @by machine
translate-contact = 연락처(선택)
# @source b7db194bab49
# @by machine
translate-open-folder = 폴더 열기
# @source ec1c4343b53e
# @by machine
translate-reload = 다시 읽기
# @source 8e01af6160e5
# @by machine
translate-reset = 초기화…
# @source 6672793e55e2
# @by machine
translate-submit = 제출…
# @source 6f097f3056f4
# @by machine
translate-submit-english = 영어는 모든 번역의 원문이므로 영어 편집은 이 컴퓨터에만 남습니다.
# @source bfe38a8ab6c9
# @by machine
translate-reset-question = { $language }에 한 편집을 모두 지울까요? 기본 번역이 다시 나타납니다.
# @source 8b067ea900f0
# @by machine
translate-reset-confirm = 편집 지우기
# @source 2b7c70b45843
# @by machine
translate-reset-cancel = 취소
# @source f6f00a42d174
# @by machine
translate-submit-question = { $language } 번역 { $count }개를 { $url }(으)로 보낼까요?
# @source fadbd05aacbb
# @by machine
translate-submit-confirm = 보내기
# @source ce392079575a
# @by machine
translate-submit-cancel = 취소
# @source fc06e697f070
# @by machine
translate-submit-too-large = 이 제출은 너무 커서 보낼 수 없습니다.
# @source 620de8885f06
# @by machine
translate-submit-unreachable = 보낼 수 없음: 서버에 연결할 수 없었습니다.
# @source 78faa6e6207d
# @by machine
translate-submit-failed = 보낼 수 없음: { $status }
