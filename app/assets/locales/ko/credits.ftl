### 크레딧 창.

# @source b5cfced0aed3
# @by machine
credits-title = 크레딧
# @source 0ecc17e8e422
# @by machine
credits-version = Moriv.AI { $version }
# @source 9a43c078345d
# @by machine
credits-intro = Moriv.AI는 많은 사람들의 작업 위에 만들어졌습니다. 모두에게 감사드립니다.
# @source fb8a50976fd6
# @by machine
credits-heading-engine = 엔진과 네트워크
# @source 180d78bd2d23
# @by machine
credits-heading-reference = 따르는 방법
# @source ed6bf2d2cde6
# @by machine
credits-katago = 대국을 분석하고 수를 제안하는 바둑 엔진입니다.
# @source 9f917a2d1c45
# @by machine
credits-katago-networks = KataGo가 사용하는 신경망으로, 전 세계 자원봉사자들이 학습시킵니다.
# @source 4ee9dc8b031e
# @by machine
credits-goscorer = 끝난 대국의 계가 방법으로, 죽은 돌을 가려냅니다.
# @source d8b83ca9568f
# @by machine
credits-sabaki = 수 목록의 모양 이름은 그 모양 인식을 따릅니다.
# @source 03816e5d53e7
# @by machine
credits-by = 만든 이: { $who }
# @source 80e4691be25f
# @by machine
credits-by-and-others = 만든 이: { $who } 및 기여자
# @source d748af56c9c0
# @by machine
credits-heading-libraries = 라이브러리
# @source 5bfe8ed80651
# @by machine
credits-libraries-intro = Moriv.AI는 다음 라이브러리로 만들어졌으며, 각각 고유한 라이선스를 따릅니다. 이름을 누르면 소스가, 라이선스를 누르면 본문이 열립니다.
# @source 23df735d73db
# @by machine
credits-libraries-count = 라이브러리 { $count }개
# @source f1fcd0601cd8
# @by machine
credits-column-library = 라이브러리
# @source 88940cec59b3
# @by machine
credits-column-version = 버전
# @source ab8cfb1e3f93
# @by machine
credits-column-license = 라이선스
