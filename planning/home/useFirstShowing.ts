import { useEffect, useState } from 'react';

/** True while `flag` is up the first time since the screen opened; later raises stay hidden. */
export function useFirstShowing(flag: boolean): boolean {
  const [phase, setPhase] = useState<'before' | 'showing' | 'after'>('before');
  useEffect(() => {
    setPhase((current) => (flag ? (current === 'before' ? 'showing' : current) : current === 'showing' ? 'after' : current));
  }, [flag]);
  return flag && phase === 'showing';
}
