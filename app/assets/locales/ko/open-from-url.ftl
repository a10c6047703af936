# @source 03da9cde0bb4
# @by machine
files-url-title = URL에서 열기
# @source 6b9c1f596745
# @by machine
files-url-hint = 대국 링크를 붙여 넣으세요
# @source 961c8af0cb2d
# @by machine
files-url-open = 열기
# @source 7f05deb1e1c5
# @by machine
files-url-cancel = 취소
# @source 1bccb1e45f0b
# @by machine
files-url-downloading = 내려받는 중…
# @source 6d11d684504a
# @by machine
files-url-not-a-link = { $link }은(는) 웹 주소가 아닙니다
# @source fc8c9ee382e7
# @by machine
files-url-has-user = 주소에 사용자 이름이나 비밀번호가 들어 있습니다. Moriv.AI는 그런 주소를 열지 않습니다
# @source 9c75e9809732
# @by machine
files-url-not-found = 그 주소에서 아무것도 찾지 못했습니다
# @source a2c281d1666b
# @by machine
files-url-unnamed-black = 흑
# @source 29151e0f045e
# @by machine
files-url-unnamed-white = 백
# @source d7a97b24945d
# @by machine
errors-server-http = 서버 응답: { $status }
# @source 0ab5aa3c7939
# @by machine
errors-server-network = 서버에 연결할 수 없습니다: { $message }
