import type { ReactNode } from 'react';
import { desktopBridge } from '../../utils/desktopShell';

/** Opens a configured outside address in the learner's browser; with no address, plain text (unstyled). */
export function ExternalLink({ href, children, className }: { href: string | undefined; children: ReactNode; className?: string }) {
  if (!href) return <span>{children}</span>;
  return (
    <a
      className={className}
      href={href}
      target="_blank"
      rel="noreferrer"
      onClick={(event) => {
        const bridge = desktopBridge();
        if (!bridge) return;
        // The app's window never leaves its own pages: the host opens the address outside.
        event.preventDefault();
        void bridge.openExternal(href).catch((error: unknown) => console.warn('Could not open the link:', error));
      }}
    >
      {children}
    </a>
  );
}
