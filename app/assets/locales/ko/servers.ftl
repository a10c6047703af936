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
# @source f62db07c61c3
# @by machine
errors-server-keychain = 비밀번호 저장소가 실패했습니다: { $message }
# @source 22bbc88bbc13
# @by machine
servers-cache-write-failed = 캐시를 쓸 수 없습니다: { $error }
