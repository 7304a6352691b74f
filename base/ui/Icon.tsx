/** A Material Symbols Sharp icon by its ligature name; decorative unless labelled by its parent. */
export function Icon({ name, className }: { name: string; className?: string }) {
  return (
    <span className={className ? `material-symbols-sharp ${className}` : 'material-symbols-sharp'} aria-hidden="true">
      {name}
    </span>
  );
}
