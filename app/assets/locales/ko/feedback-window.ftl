### 버그 보고와 제안하기 창.

# @source 07ca5c5c420f
# @by machine
files-feedback-bug-title = 버그 보고
# @source 4ae9c0b69357
# @by machine
files-feedback-bug-intro = 무슨 일이 있었는지, 원래 어떻게 되어야 했는지 알려 주세요.
# @source ea43c646f119
# @by machine
files-feedback-bug-question = 무엇이 잘못되었나요?
# @source e9e74330ee61
# @by machine
files-feedback-suggestion-title = 제안하기
# @source 294520779561
# @by machine
files-feedback-suggestion-intro = Moriv.AI에 대한 아이디어는 크든 작든 환영합니다.
# @source bfd3e9fbc029
# @by machine
files-feedback-suggestion-question = 어떤 기능을 보고 싶으신가요?
# @source 8fa4ca59f7f5
# @by machine
files-feedback-include-game = 열린 대국 첨부
# @source fb3a81bf860e
# @by machine
files-feedback-include-game-note = 대국은 분석과 함께 SGF 파일로 보내집니다.
# @source ad89a8e6e350
# @by machine
files-feedback-system-note = 컴퓨터의 시스템, 그래픽 카드, 엔진 정보도 함께 보내집니다. 홈 폴더는 "~"로 표시됩니다.
# @source 1ca6643bdad3
# @by machine
files-feedback-send = 보내기
# @source 7e4a1e041a13
# @by machine
files-feedback-thanks = { $kind ->
        [suggestion] 감사합니다. 제안이 도착했습니다.
       *[bug] 감사합니다. 버그 보고가 도착했습니다.
    }
# @source 3e84d4f0fc92
# @by machine
files-feedback-close = 닫기
