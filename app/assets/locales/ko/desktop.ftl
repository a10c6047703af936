### 데스크톱에 표시되는 프로그램의 이름, 종류, 설명.

# @source eb77a58202db
# @by machine
desktop-name = Moriv.AI
# @source 403bfea4b3ee
# @by machine
desktop-generic-name = 바둑 기보 복기
# @source a897bd67bc5f
# @by machine
desktop-comment = KataGo로 바둑 대국을 복기합니다: 모든 수를 평가하고 승부처의 수를 짚어 줍니다
