# @source 72922083e939
# @by machine
training-status-stopped = 기여하지 않음
# @source e86b1c7549b1
# @by machine
training-status-connecting = katagotraining.org에 연결하는 중…
# @source d697df24a62a
# @by machine
training-status-checking = GPU를 확인하는 중…
# @source ecb592308d6e
# @by machine
training-status-testing = 모델을 시험하는 중…
# @source 737f68b6d0e0
# @by machine
training-status-downloading = { $network } 내려받는 중: { $percent }%
# @source a44c54e74b6b
# @by machine
training-status-playing = { $games }판 대국 중
# @source a776794d85bc
# @by machine
training-rate = 초당 { $rate }회 평가
# @source 5c45c52c1b9f
# @by machine
training-uploaded = { $count }판 업로드됨
# @source b372a67c9096
# @by machine
training-status-stopping = 멈추는 중…
# @source d34da54025cf
# @by machine
training-status-waiting-idle = 컴퓨터가 쉬기를 기다리는 중
# @source df95263c8825
# @by machine
training-status-paused = 컴퓨터를 쓰는 동안 일시 정지됨
# @source 40a2cf1da356
# @by machine
training-no-login = 먼저 로그인하세요.
# @source 9eee1795744d
# @by machine
training-no-engine = 실행할 KataGo가 없습니다. 분석 › 엔진과 모델에서 설정하세요.
# @source dccb7ac92b3a
# @by machine
training-io = KataGo를 시작할 수 없습니다: { $message }
# @source 53cbea0d53c6
# @by machine
training-failed-unsupported = 이 KataGo는 기여 기능 없이 빌드되었습니다. 분석 › 엔진과 모델에서 업데이트하세요.
# @source c0cc23925184
# @by machine
training-failed-email = katagotraining.org가 아직 이 계정의 이메일을 확인하지 않았습니다. 가입할 때 받은 링크를 연 다음 다시 시작하세요.
# @source 5cf7af124801
# @by machine
training-failed-login = katagotraining.org가 이 이름과 비밀번호를 받아들이지 않았습니다. 로그아웃한 다음 다시 로그인하세요.
# @source c3b3e6920c08
# @by machine
training-failed-server = katagotraining.org 응답 { $status }: { $detail }
# @source b6d68e388c86
# @by machine
training-failed-other = KataGo가 멈췄습니다: { $message }
# @source f15a667c0646
# @by machine
training-failed-exit = KataGo가 예기치 않게 멈췄습니다(종료 상태 { $code }).
# @source 58a4a80c2537
# @by machine
training-failed-killed = KataGo가 예기치 않게 멈췄습니다.
# @source 9753764eb0fa
# @by machine
training-retrying = 1분 뒤에 다시 시작합니다.
# @source e59671c9a849
# @by machine
training-intro = 이 컴퓨터를 KataGo의 학습에 빌려줍니다. 스스로 대국을 두고 그 기보를 katagotraining.org로 보내며, 그곳에서 다음 모델을 학습시킵니다.
# @source d019cf32e3d9
# @by machine
training-create-account = katagotraining.org에서 계정 만들기
# @source 20e093906973
# @by machine
training-name = 이름
# @source 99ecf3563459
# @by machine
training-password = 비밀번호
# @source 7f01235cd19c
# @by machine
training-sign-in = 로그인
# @source fadf171824a4
# @by machine
training-signed-in = { $name }(으)로 로그인됨
# @source ae5ade4bb0b1
# @by machine
training-sign-out = 로그아웃
# @source 891ddd456907
# @by machine
training-games = 동시 대국 수
    .tooltip = 많으면 빠른 GPU를 바쁘게 하고, 적으면 컴퓨터에 여유가 남습니다. 다음 시작부터 적용됩니다.
# @source c724661d561f
# @by machine
training-when = 기여
# @source 1c254a29fd41
# @by machine
training-when-always = 항상
# @source 8fb15e25790f
# @by machine
training-when-idle = 쉬고 있을 때
    .tooltip = 한동안 아무도 컴퓨터를 쓰지 않았을 때만 돌고, 누군가 쓰는 순간 일시 정지합니다
# @source 609711d36288
# @by machine
training-idle-after = 대기
# @source a1146530505f
# @by machine
training-idle-minutes = { $minutes ->
   *[other] 분
}
# @source fff499aee263
# @by machine
training-move = { $number }수
# @source e7f244354b8b
# @by machine
training-waiting = 대국이 시작되면 여기에 표시됩니다.
# @source d1ac4ca6c2a2
# @by machine
training-screensaver-start = 여기서 대국을 보려면 엔진 메뉴에서 KataGo Training을 켜세요.
# @source 3b251bde7a47
# @by machine
training-live-games = 대국
# @source 6ff04db74d15
# @by machine
training-watch = 관전
    .tooltip = 이 대국을 바둑판에 보여 주고 수를 따라갑니다
# @source 464b8784afff
# @by machine
training-game-row = { $black } 대 { $white }, { $number }수
# @source e6c9768d4991
# @by machine
training-game-over = 종료
