import type { ReactNode } from 'react';
import { desktopBridge } from '../../utils/desktopShell';

/** Opens an outside address: through the host in the desktop shell, whose window never leaves its own pages, else in a new tab. */
export function openOutside(href: string): void {
  const bridge = desktopBridge();
  if (!bridge) {
    window.open(href, '_blank', 'noreferrer');
    return;
  }
  void bridge.openExternal(href).catch((error: unknown) => console.warn('Could not open the link:', error));
}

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
        event.preventDefault();
        openOutside(href);
      }}
    >
      {children}
    </a>
  );
}
