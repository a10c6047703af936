### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

# @source ea9a02f90bf4
# @by machine
board-notice-label-empty = 먼저 도구 선반에 표시 글자를 입력하세요

# @source edaab64f8ae3
# @by machine
board-notice-exclusion-covers-all = 그렇게 제외하면 분석할 곳이 남지 않습니다

# @source 4177a0572659
# @by machine
board-access-name = 바둑판
# @source 259157ff6f71
# @by machine
board-access-value = { $columns }×{ $rows } 바둑판, { $move }수

# @source 470b714948f8
# @by machine
review-guess-outcome = 내 예측 { $guess_pass ->
        [yes] 패스
       *[no] { $guess }
    }: { $loss } ({ $class ->
        [blunder] 대악수
        [mistake] 악수
        [inaccuracy] 의문수
        [slight] 완착
        [good] 호수
        [best] 최선수
        [extra] 등급 { $n }
       *[custom] { $name }
    }){ $played ->
        [yes] ; 실전 수 { $game_pass ->
            [yes] 패스
           *[no] { $game_move }
        }: { $game_loss }
       *[no] {""}
    }; 최선 { $best_pass ->
        [yes] 패스
       *[no] { $best }
    }

# @source fd0071ccfcd0
# @by machine
review-quiz-tally = 예측 { $guesses }번, 최선수 { $best }번, 평균 { $mean }
# @source 96354823317f
# @by machine
review-quiz-empty = 다음 수 예측: 아직 예측이 없습니다

# @source dfa6dc37066a
# @by machine
review-guess-prompt = 다음 수 예측 — 둘 곳을 클릭하세요
# @source fa00278e074d
# @by machine
review-guess-thinking = 생각하는 중…
