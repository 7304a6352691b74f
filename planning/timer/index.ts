// The task timer of today's plan and what shows it on every screen.
export { TASK_TIMER, createTaskTimer, type ActiveTask, type CompletedTask, type TaskTimer, type TaskTimerState } from './taskTimer';
export { windowAttention, type PageAttention } from './pageAttention';
export { FloatingTimer } from './FloatingTimer';
export { TaskCompleteNotice } from './TaskCompleteNotice';
