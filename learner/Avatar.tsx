import { useEffect, useState } from 'react';
import { useService } from '../base/services/ServicesProvider';
import { DEFAULT_AVATAR, learnerAvatar } from './avatars';
import { PROFILE_PHOTOS } from './profilePhotos';

/** Stored files have addresses of the storage service's form; the storage turns them into showable ones. */
function useDisplayUrl(address: string | null): string | null {
  const photos = useService(PROFILE_PHOTOS);
  const [shown, setShown] = useState<{ address: string; url: string } | null>(null);
  useEffect(() => {
    if (!address || !/^https?:/i.test(address)) return;
    let current = true;
    photos.displayUrl(address).then(
      (url) => current && setShown({ address, url }),
      () => current && setShown({ address, url: DEFAULT_AVATAR }),
    );
    return () => {
      current = false;
    };
  }, [address, photos]);
  if (!address) return null;
  if (!/^https?:/i.test(address)) return address;
  return shown?.address === address ? shown.url : null;
}

interface Props {
  person: { fallbackAvatar?: unknown; customPhotoURL?: unknown; photoURL?: unknown };
  className?: string;
}

/** A learner's picture, or the default one when there is none or it cannot be shown. */
export function Avatar({ person, className }: Props) {
  return <AvatarPicture picture={learnerAvatar(person)} className={className} />;
}

export function AvatarPicture({ picture, className }: { picture: string | null; className?: string }) {
  const url = useDisplayUrl(picture);
  const [failed, setFailed] = useState<string | null>(null);
  const source = !picture || failed === url ? DEFAULT_AVATAR : url;
  if (!source) return <span className={className} aria-hidden="true" />;
  return <img className={className} src={source} alt="" onError={() => setFailed(url)} />;
}
