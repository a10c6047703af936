# @source 92c8b3f60d9e
# @by machine
board-props-node = 노드
# @source a10abff1a654
# @by machine
board-props-add = 속성 추가
# @source 24469a02ae2e
# @by machine
board-props-ident-hint = 식별자
# @source d446d7cb980d
# @by machine
board-props-add-button = 추가
# @source cbdecfb2645c
# @by machine
board-props-unknown = 알 수 없음
# @source ea85f6cff73a
# @by machine
board-props-no-type = 이 속성의 값 형식은 알려져 있지 않습니다
# @source f4ea6a0f6402
# @by machine
board-props-type = 값 형식: { $kind }
# @source 1b20bc050b66
# @by machine
board-props-too-many = 이 속성은 값을 하나만 받는데 여러 개가 있습니다
# @source 6242786cfe9e
# @by machine
board-props-not-a = 올바른 { $kind } 값이 아닙니다
# @source 1be6d8b33331
# @by machine
board-props-delete = { $key } 삭제
# @source 6eadfbeae614
# @by machine
board-props-add-value = { $key }에 값 추가
# @source 332262ea23bf
# @by machine
board-props-delete-value = { $key }의 값 { $index } 삭제
# @source fdbd1fc13e6f
# @by machine
board-props-normal = 보통
# @source 5021526f8195
# @by machine
board-props-emphasized = 강조
# @source a2f80045a9a9
# @by machine
board-props-black = 흑
# @source 1bfd6d1971e3
# @by machine
board-props-white = 백
# @source ef79bfabc118
# @by machine
fields-sgf-B = 흑의 수
# @source 5f2a5088f793
# @by machine
fields-sgf-W = 백의 수
# @source 265b261b888c
# @by machine
fields-sgf-KO = 패 허용
# @source 081fe2027ec2
# @by machine
fields-sgf-MN = 수 번호
# @source b971277ce5f6
# @by machine
fields-sgf-AB = 흑돌 추가
# @source 1f9eb9585754
# @by machine
fields-sgf-AW = 백돌 추가
# @source a7bb5e2abfdb
# @by machine
fields-sgf-AE = 빈 점으로
# @source b7b1649668a2
# @by machine
fields-sgf-PL = 둘 차례
# @source afa4aecb3118
# @by machine
fields-sgf-C = 해설
# @source cbeb2ebef210
# @by machine
fields-sgf-N = 노드 이름
# @source 976609a2294f
# @by machine
fields-sgf-V = 평가값
# @source cc92aa435df5
# @by machine
fields-sgf-LB = 글자 표시
# @source b77769ada270
# @by machine
fields-sgf-L = 글자
# @source 9a2009c8dfa9
# @by machine
fields-sgf-AR = 화살표
# @source 3161467c3d56
# @by machine
fields-sgf-LN = 선
# @source d33a64d77238
# @by machine
fields-sgf-SZ = 바둑판 크기
# @source dc68c92492eb
# @by machine
fields-sgf-FG = 그림
# @source 80aeebf3ec9e
# @by machine
fields-sgf-AP = 프로그램
# @source a88ee93e2a57
# @by machine
fields-sgf-DT = 날짜
# @source f1280b08d183
# @by machine
fields-sgf-RE = 결과
# @source b595145fbdd5
# @by machine
fields-sgf-GC = 대국 해설
# @source 4de6d64737ed
# @by machine
fields-sgf-DD = 흐리게 할 점
# @source 8feb9cdfb86d
# @by machine
fields-sgf-VW = 보기 범위
# @source 012508105505
# @by machine
fields-sgf-MVD = 분석 데이터
# @source 089ce95a6c98
# @by machine
fields-sgf-MVA = 저장된 분석
# @source c1852d078734
# @by machine
fields-sgf-MVN = 분석 모델
# @source d5206cadf9f8
# @by machine
fields-sgf-SBKV = 승률 (Sabaki)
# @source d59c5dbdbf3d
# @by machine
fields-sgf-SBKS = 집 차이 (Sabaki)
# @source a450cc5919cc
# @by machine
fields-sgf-KT = 분석 (KaTrain)
# @source a514a81410c9
# @by machine
fields-sgf-KTV = 분석 버전 (KaTrain)
# @source 5d17f6439187
# @by machine
fields-sgf-LZ = 분석 (Leela Zero)
# @source bd46783410ba
# @by machine
fields-sgf-LZOP = 분석 옵션 (Leela Zero)
# @source 56db238c12ca
# @by machine
fields-sgf-CR = 동그라미
# @source 36070ca2f877
# @by machine
fields-sgf-MA = 가위표
# @source 66e15393ed4b
# @by machine
fields-sgf-SL = 선택한 점
# @source fc54de059fe4
# @by machine
fields-sgf-SQ = 네모
# @source 3338a25b59ae
# @by machine
fields-sgf-TR = 세모
# @source 77ef610a0b77
# @by machine
fields-sgf-DM = 호각
# @source 8d9fec435ba6
# @by machine
fields-sgf-GB = 흑 우세
# @source 24b42d4ef9ba
# @by machine
fields-sgf-GW = 백 우세
# @source cf66e0f77afa
# @by machine
fields-sgf-HO = 요처
# @source cefe7fa0ab34
# @by machine
fields-sgf-UC = 불분명한 국면
# @source 25641ff4d438
# @by machine
fields-sgf-BM = 악수
# @source de01497246cd
# @by machine
fields-sgf-TE = 맥
# @source 5c39dacaa77c
# @by machine
fields-sgf-DO = 의문수
# @source 927e928b53c3
# @by machine
fields-sgf-IT = 흥미로운 수
# @source fae8e8e17649
# @by machine
fields-sgf-FF = 파일 형식
# @source 088c37d6e06b
# @by machine
fields-sgf-GM = 게임 종류
# @source 2c96fd05bcf3
# @by machine
fields-sgf-ST = 변화도 표시 방식
# @source 17e9224e5f57
# @by machine
fields-sgf-CA = 문자 집합
# @source 6d33638181c2
# @by machine
fields-sgf-PM = 수 번호 인쇄
# @source b7c1410510f1
# @by machine
fields-sgf-OB = 흑의 남은 수
# @source 27c60c5e12c2
# @by machine
fields-sgf-OW = 백의 남은 수
# @source 1cb61de82b8b
# @by machine
fields-sgf-BL = 흑의 남은 시간
# @source 2f15d6a19081
# @by machine
fields-sgf-WL = 백의 남은 시간
# @source 28b0e9e47f8c
# @by machine
fields-sgf-TM = 제한 시간
# @source 78cebd8a2a71
# @by machine
fields-sgf-KM = 덤
# @source 53878a5b5c51
# @by machine
fields-sgf-HA = 치석
# @source 6cb66703880b
# @by machine
fields-sgf-TB = 흑의 집
# @source a8e4171e4523
# @by machine
fields-sgf-TW = 백의 집
# @source b6c1dd1a4be9
# @by machine
fields-sgf-AN = 해설자
# @source 365acd1a7798
# @by machine
fields-sgf-BR = 흑 기력
# @source 76ea01a4bce3
# @by machine
fields-sgf-BT = 흑 팀
# @source 314233fbf9a8
# @by machine
fields-sgf-CP = 저작권
# @source 9df43e0ddb2a
# @by machine
fields-sgf-EV = 대회
# @source becc499a4355
# @by machine
fields-sgf-GN = 대국 이름
# @source 5305da96ed8b
# @by machine
fields-sgf-ON = 포석
# @source 6106fe323c9d
# @by machine
fields-sgf-OT = 초읽기
# @source 1ca3e83e5176
# @by machine
fields-sgf-PB = 흑 대국자
# @source ac711212c570
# @by machine
fields-sgf-PC = 장소
# @source 57d6f2fd77da
# @by machine
fields-sgf-PW = 백 대국자
# @source 29a42aa86417
# @by machine
fields-sgf-RO = 라운드
# @source 317c3ab8d8ee
# @by machine
fields-sgf-RU = 규칙
# @source 63051991c027
# @by machine
fields-sgf-SO = 출처
# @source f3915dd9bda0
# @by machine
fields-sgf-US = 입력자
# @source 13798e4137cd
# @by machine
fields-sgf-WR = 백 기력
# @source c643ba3b9708
# @by machine
fields-sgf-WT = 백 팀
