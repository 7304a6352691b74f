import { useEffect, useRef, useState } from 'react';
import { useStrings } from '../../base/i18n/strings';
import { useService } from '../../base/services/ServicesProvider';
import { Icon } from '../../base/ui/Icon';
import { weekId } from '../../cloud';
import { currentWeekPoints, usePointsState } from '../../community/points';
import {
  avatarChoices,
  AvatarPicture,
  learnerAvatar,
  learnerNumber,
  preferredName,
  PROFILE_PHOTOS,
  ProfilePhotoError,
  PROFILES,
  SESSION,
  thaiDisplayName,
  useSession,
  weekPoints,
  type LearnerDocument,
  type PublicProfile,
} from '../../learner';
import { DialogFrame } from './DialogFrame';
import { ProfileEditor } from './ProfileEditor';
import styles from './ProfileDialog.module.css';

interface DialogProps {
  uid: string;
  onClose: () => void;
}

function Identity({ person, name, thaiName }: { person: Parameters<typeof learnerAvatar>[0]; name: string; thaiName: string }) {
  return (
    <section className={styles.identity}>
      <AvatarPicture className={styles.bigAvatar} picture={learnerAvatar(person)} />
      <div>
        <p className={styles.name}>{name}</p>
        <p className={styles.thaiName} lang="th">
          {thaiName}
        </p>
      </div>
    </section>
  );
}

function Stat({ label, value }: { label: string; value: number }) {
  return (
    <div className={styles.stat}>
      <span className={styles.statValue}>{value}</span>
      <span className={styles.statLabel}>{label}</span>
    </div>
  );
}

/** The learner's own profile: avatar and photo, names, points, the editor and the data export. */
function OwnProfile({ profile, onClose }: { profile: LearnerDocument; onClose: () => void }) {
  const { t } = useStrings();
  const session = useService(SESSION);
  const photos = useService(PROFILE_PHOTOS);
  const profiles = useService(PROFILES);
  const points = usePointsState();
  const [editing, setEditing] = useState(false);
  const [choosing, setChoosing] = useState(false);
  /** The action in flight; every action waits for it. */
  const [running, setRunning] = useState<'avatar' | 'photo' | 'export' | null>(null);
  const busy = running !== null;
  const [problem, setProblem] = useState<{ title?: string; message: string } | null>(null);
  const [notice, setNotice] = useState<string | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);

  if (editing) return <ProfileEditor profile={profile} onDone={() => setEditing(false)} />;

  const live = points.uid === profile.uid ? points.learner : null;
  const stats = {
    streak: live?.currentStreak ?? learnerNumber(profile, 'currentStreak'),
    weekly: live ? currentWeekPoints(live) : weekPoints(profile, weekId()),
    lifetime: live?.totalPoints ?? learnerNumber(profile, 'totalPoints'),
  };
  const current = learnerAvatar(profile);
  const choices = avatarChoices(profile);
  const firstBuiltIn = choices.findIndex((choice) => choice.kind === 'builtIn');
  const choiceLabel = (kind: string, index: number) =>
    kind === 'photo' ? t('profileUploadedPhoto') : kind === 'account' ? t('profileAccountPhoto') : t('profileAvatarNumber', { number: index - firstBuiltIn + 1 });

  async function run(
    action: 'avatar' | 'photo' | 'export',
    work: () => Promise<void>,
    failure: (error: unknown) => { title?: string; message: string },
  ): Promise<void> {
    setRunning(action);
    setProblem(null);
    setNotice(null);
    try {
      await work();
    } catch (error) {
      console.error('Profile action failed:', error);
      setProblem(failure(error));
    } finally {
      setRunning(null);
    }
  }

  const chooseAvatar = (value: string) =>
    run(
      'avatar',
      () => session.updateUserProfile({ fallbackAvatar: value }),
      () => ({ title: t('profileAvatarFailed'), message: t('profileFailedToChangeAvatar') }),
    );

  const upload = (file: File) =>
    run(
      'photo',
      () => photos.upload(profile, file),
      (error) => {
        if (error instanceof ProfilePhotoError && error.problem === 'tooLarge') return { title: t('profilePhotoTooLarge'), message: t('profilePhotoTooLargeDetail') };
        if (error instanceof ProfilePhotoError && error.problem === 'tooManyPixels') return { title: t('profilePhotoTooLarge'), message: t('profilePhotoTooManyPixels') };
        if (error instanceof ProfilePhotoError) return { message: t('profilePhotoNotAnImage') };
        return { message: t('profileFailedToUploadPhoto') };
      },
    );

  const removePhoto = (url: string) =>
    run(
      'photo',
      () => photos.remove(profile, url),
      (error) => ({ message: t(error instanceof ProfilePhotoError ? 'profileInvalidPhotoUrl' : 'profileFailedToRemovePhoto') }),
    );

  const exportData = () =>
    run(
      'export',
      async () => {
        const name = typeof profile.displayName === 'string' && profile.displayName.trim() ? profile.displayName : (profile.firstName ?? '');
        if (!(await profiles.downloadUserDataAsJson(profile.uid, name))) throw new Error('The export produced no file.');
        setNotice(t('exportDataSaved'));
      },
      () => ({ message: t('exportDataFailed') }),
    );

  return (
    <DialogFrame title={t('profileTitle')} locked={busy} onClose={onClose}>
      <Identity person={profile} name={preferredName(profile, t('learner'))} thaiName={thaiDisplayName(profile) ?? t('profileNoThaiName')} />
      <div className={styles.stats}>
        <Stat label={t('profileStreak')} value={stats.streak} />
        <Stat label={t('profileWeekly')} value={stats.weekly} />
        <Stat label={t('profileLifetime')} value={stats.lifetime} />
      </div>
      <div className={styles.actions}>
        <button type="button" className={styles.secondary} aria-expanded={choosing} disabled={busy} onClick={() => setChoosing(!choosing)}>
          <Icon name="face" />
          {t('profileChangeAvatar')}
        </button>
        <button type="button" className={styles.secondary} disabled={busy} onClick={() => setEditing(true)}>
          <Icon name="edit" />
          {t('editProfile')}
        </button>
        <button type="button" className={styles.secondary} data-action="export-data" disabled={busy} onClick={() => void exportData()}>
          <Icon name="download" />
          {running === 'export' ? t('exportingData') : t('exportMyData')}
        </button>
      </div>
      {choosing && (
        <section className={styles.avatarPanel}>
          <div className={styles.photoRow}>
            <button type="button" className={styles.primary} disabled={busy} onClick={() => fileInput.current?.click()}>
              <Icon name="upload" />
              {t('profileUploadPhoto')}
            </button>
            {profile.customPhotoURL && (
              <button type="button" className={styles.secondary} disabled={busy} onClick={() => void removePhoto(profile.customPhotoURL!)}>
                <Icon name="delete" />
                {t('profileRemovePhoto')}
              </button>
            )}
            <input
              ref={fileInput}
              type="file"
              accept="image/png,image/jpeg,image/webp,image/gif"
              hidden
              onChange={(event) => {
                const file = event.target.files?.[0];
                event.target.value = '';
                if (file) void upload(file);
              }}
            />
          </div>
          <div className={styles.avatarGrid}>
            {choices.map((choice, index) => (
              <button
                key={choice.value}
                type="button"
                className={styles.avatarChoice}
                aria-pressed={choice.picture === current}
                aria-label={choiceLabel(choice.kind, index)}
                disabled={busy}
                onClick={() => void chooseAvatar(choice.value)}
              >
                <AvatarPicture picture={choice.picture} />
              </button>
            ))}
          </div>
        </section>
      )}
      {problem && (
        <div className={styles.error} role="alert">
          {problem.title && <strong>{problem.title}</strong>}
          <span>{problem.message}</span>
        </div>
      )}
      {notice && (
        <p className={styles.notice} role="status">
          {notice}
        </p>
      )}
    </DialogFrame>
  );
}

/** Another learner, from their public profile. */
function OtherProfile({ uid, onClose }: DialogProps) {
  const { t } = useStrings();
  const profiles = useService(PROFILES);
  const [loaded, setLoaded] = useState<{ uid: string; profile: PublicProfile | null; failed: boolean } | null>(null);
  useEffect(() => {
    let current = true;
    profiles.getPublicUserProfile(uid).then(
      (profile) => current && setLoaded({ uid, profile, failed: false }),
      (error: unknown) => {
        console.error('Failed to load profile:', error);
        if (current) setLoaded({ uid, profile: null, failed: true });
      },
    );
    return () => {
      current = false;
    };
  }, [uid, profiles]);
  const profile = loaded?.uid === uid ? loaded.profile : null;
  return (
    <DialogFrame title={t('profileTitle')} locked={false} onClose={onClose}>
      {loaded?.uid === uid && !profile ? (
        <p className={styles.error} role="alert">
          {t('profileFailedToLoad')}
        </p>
      ) : profile ? (
        <>
          <Identity person={profile} name={preferredName(profile, t('learner'))} thaiName={thaiDisplayName(profile) ?? t('profileNoThaiName')} />
          <div className={styles.stats}>
            <Stat label={t('profileWeekly')} value={weekPoints(profile, weekId())} />
          </div>
        </>
      ) : (
        <p className={styles.notice}>{t('loading')}</p>
      )}
    </DialogFrame>
  );
}

/** The profile dialog: the learner's own, or another learner's. */
export function ProfileDialog({ uid, onClose }: DialogProps) {
  const { user, userProfile } = useSession();
  if (user?.uid === uid) return userProfile ? <OwnProfile profile={userProfile} onClose={onClose} /> : null;
  return <OtherProfile uid={uid} onClose={onClose} />;
}
