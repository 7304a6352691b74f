import type { CloudUser } from '../../cloud';
import { BUILD_CONFIG } from '../../base/config/buildConfig';

/** The developer aids show only for the configured administrator, and only once their address is verified. */
export function isAdministrator(user: Pick<CloudUser, 'email' | 'emailVerified'> | null, adminEmail: string | undefined = BUILD_CONFIG.adminEmail): boolean {
  if (!user?.email || !user.emailVerified || !adminEmail) return false;
  return user.email.trim().toLowerCase() === adminEmail.trim().toLowerCase();
}
