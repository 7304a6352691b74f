/** Saves a file through the page's download path (the desktop host puts it in Downloads). */
export function offerDownload(fileName: string, contents: Blob): void {
  const url = URL.createObjectURL(contents);
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has taken its copy by the time the click returns; the delay only spares slow engines.
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
