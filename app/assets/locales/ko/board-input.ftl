### The board's pointer input: refused edits, the label tool, guess mode and the board's
### accessible name.

errors-command = { $kind ->
    [illegal-move] 둘 수 없는 수: { $reason ->
        [occupied] 이미 돌이 있는 자리입니다
        [suicide] 자충수는 둘 수 없습니다
        [ko] 패: 바로 되따낼 수 없습니다
        [superko] 같은 국면이 반복됩니다 (슈퍼코)
       *[off-board] 바둑판 밖의 자리입니다
    }
    [no-such-node] 그 수는 더 이상 기보에 없습니다
    [cannot-delete-root] 대국의 시작은 지울 수 없습니다
    [invalid-shift] 변화도를 그 위치로 옮길 수 없습니다
    [has-moves] 수가 있는 기보는 판 크기를 바꿀 수 없습니다
   *[invalid-identifier] 그 속성 이름은 기보에 쓸 수 없습니다
}

board-notice-label-empty = 먼저 도구 선반에 표시 글자를 입력하세요

board-access-name = 바둑판
board-access-value = { $columns }×{ $rows } 바둑판, { $move }수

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

review-quiz-tally = 예측 { $guesses }번, 최선수 { $best }번, 평균 { $mean }
review-quiz-empty = 다음 수 예측: 아직 예측이 없습니다
