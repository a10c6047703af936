# @source 269355e91740
# @by machine
errors-server-not-found = 그런 기사가 없습니다
# @source dddc11a0822f
# @by machine
errors-server-needs-password = 비밀번호가 필요합니다
# @source 907dac6fb192
# @by machine
errors-server-bad-password = 서버가 비밀번호를 거부했습니다
# @source 90e577a5d887
# @by machine
errors-server-hidden = 이 기사는 기보를 공개하지 않습니다
# @source 1377e9be8704
# @by machine
errors-server-malformed = 서버의 응답을 읽을 수 없습니다: { $message }
# @source ce0f9d49964a
# @by machine
errors-server-unreadable = 서버의 응답을 읽을 수 없습니다
# @source 122388363536
# @by machine
errors-server-too-large = 서버의 응답을 읽을 수 없습니다: 8 MiB보다 큽니다
# @source bfca41977199
# @by machine
errors-server-redirect-refused = 서버가 요청을 { $address }(으)로 넘기려 해서 따르지 않았습니다: 같은 사이트의 https만 따릅니다
# @source 2ef99805fff1
# @by machine
errors-server-not-json = 서버의 응답을 읽을 수 없습니다: 예상한 형식이 아닙니다
# @source f62db07c61c3
# @by machine
errors-server-keychain = 비밀번호 저장소가 실패했습니다: { $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = 캐시를 쓸 수 없습니다: { $error }

# @source 4074fb5e59c9
# @by machine
servers-title = 서버에서 열기
# @source c317b16c6ca4
# @by machine
servers-empty = 기보 목록을 보려면 기사를 추가하세요.
# @source b2146ed852e3
# @by machine
servers-add-source = + 추가
# @source b97ecbb11665
# @by machine
servers-source-new = 새 기보 { $count }
# @source a180873300e0
# @by machine
servers-refresh = 새로 고침
# @source 9592d3a60bf7
# @by machine
servers-remove = 제거
# @source b62aa9c7b4c3
# @by machine
servers-column-date = 날짜
# @source c1ac7b77506c
# @by machine
servers-column-black = 흑
# @source 53d21a2bcd59
# @by machine
servers-column-white = 백
# @source f65e5a9f9c89
# @by machine
servers-column-result = 결과
# @source f00b007a5193
# @by machine
servers-column-size = 크기
# @source cc9ad46e457b
# @by machine
servers-column-handicap = 접바둑
# @source d03ded2c5d18
# @by machine
servers-column-komi = 덤
# @source 8d42375ce05d
# @by machine
servers-side-ranked = { $name } ({ $rank })
# @source b7604c825222
# @by machine
servers-row-label = { $new ->
    [yes] { $date } { $black } 대 { $white } { $result } 새 기보
   *[no] { $date } { $black } 대 { $white } { $result }
}
# @source 1c16dba373bf
# @by machine
servers-server = 서버
# @source 263c0836fe24
# @by machine
servers-query-search = 사용자 이름
# @source 3ea99dee185f
# @by machine
servers-query-exact = 사용자 이름 (정확히)
# @source a238dd805d3b
# @by machine
servers-query-id = 사용자 ID
# @source ea12e6e5e25c
# @by machine
servers-look-up = 찾기
# @source f2cf63f299ea
# @by machine
servers-hit-ranked = { $name } ({ $rank })
# @source 7fb1bfc147a9
# @by machine
servers-account = { $server } 계정
# @source b25201afb438
# @by machine
servers-password = 비밀번호
# @source 4f603ec5510d
# @by machine
servers-add = 추가
# @source 0f54770018e7
# @by machine
servers-cancel = 취소
# @source dce9e330887f
# @by machine
servers-already-added = 이미 목록에 있습니다
# @source d7a0c85c1354
# @by machine
servers-open = 열기
# @source a886ff0aa9b8
# @by machine
servers-close = 닫기
# @source 0ec513bd8c26
# @by machine
servers-sign-in = 로그인
# @source 0191e021717d
# @by machine
servers-retry = 다시 시도
# @source 0c0e1942104f
# @by machine
servers-opening = { $black } 대 { $white } 여는 중…
# @source f7d386f91f6c
# @by machine
servers-loading = 기보 불러오는 중…
# @source c3d97113981c
# @by machine
servers-loading-older = 이전 기보 불러오는 중…
# @source f1c1b4093cdd
# @by machine
servers-complete = 서버에 있는 기보는 이것이 전부입니다.
# @source 32044d124934
# @by machine
servers-login-until-exit = 비밀번호 저장소를 찾지 못했습니다. 로그인은 프로그램을 닫을 때까지만 유지됩니다.
