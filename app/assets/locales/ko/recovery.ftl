# @source 6341d59f5e76
# @by machine
files-recovery-title = 저장하지 않은 대국을 복구할까요?
# @source b21cb9f9f1c1
# @by machine
files-recovery-prompt = Moriv.AI가 { $name }을(를) 저장하지 않고 닫혔습니다. { $ago } 전에 만든 사본에 저장하지 않은 편집과 분석이 있습니다.
# @source 4338b303e87c
# @by machine
files-recovery-restore = 복구
# @source 93725e7fc84f
# @by machine
files-recovery-discard = 버리기
# @source caea87fc4a0b
# @by machine
files-recovery-failed = 저장하지 않은 대국을 복구하지 못했습니다: { $error }
# @source 1011e94413c5
# @by machine
files-recovery-not-written = 이 대국의 복구용 사본을 쓰지 못했습니다 ({ $error }). 지금 프로그램이 멈추면 저장하지 않은 변경 사항을 잃게 됩니다. 변경 사항을 지키려면 대국을 저장하세요.
# @source 12a39b623eda
# @by machine
files-replace-title = 이 대국을 바꿀까요?
# @source cc96944f9a6d
# @by machine
files-replace-replace = 바꾸기
# @source c003ff8dd5f1
# @by machine
files-replace-cancel = 취소
# @source 775844b2be8c
# @by machine
files-replace-recovery-prompt = 복구하면 복구한 대국으로 바뀝니다.
# @source bbf7eb9bf111
# @by machine
files-replace-recovery-canceled = 복구를 취소했습니다. 대국은 그대로입니다
